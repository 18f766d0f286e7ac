#pragma once
// Names of the sprites every atlas has. Game code finds them with
// SpriteAtlas::Default().Find(sprites::kCircle) or registers its own next to them.
namespace render {
class SpriteAtlas;

namespace sprites {
inline constexpr const char* kWhite = "white";            // 4x4 white square; sprite id 0
inline constexpr const char* kCircle = "circle";          // white disc, no outline (tint it)
inline constexpr const char* kCircleOutlined = "circle_outlined";
inline constexpr const char* kPanel = "panel";            // rounded panel, 9-slice borders set
inline constexpr const char* kPanelFlat = "panel_flat";   // white rounded rect, 9-slice, tint freely
inline constexpr const char* kPanelRimmed = "panel_rimmed";  // kPanelFlat with the dark rim (tinting darkens the rim too)
inline constexpr const char* kPill = "pill";              // white pill button with darker bottom edge, 9-slice
inline constexpr const char* kPillPressed = "pill_pressed";
inline constexpr const char* kBar = "bar";                // progress bar track/fill, 9-slice
inline constexpr const char* kStar = "star";
inline constexpr const char* kHeart = "heart";
inline constexpr const char* kMedal = "medal";
inline constexpr const char* kGear = "gear";
inline constexpr const char* kSnowflake = "snowflake";
inline constexpr const char* kShield = "shield";
inline constexpr const char* kBomb = "bomb";
inline constexpr const char* kGift = "gift";
inline constexpr const char* kCalendar = "calendar";
inline constexpr const char* kBullets = "bullets";
inline constexpr const char* kRock = "rock";  // kRock + "0".."3": four lumpy shapes, white body to tint
inline constexpr int kRockShapes = 4;
inline constexpr const char* kRockFrost = "rock_frost";   // frost rim overlay for frozen rocks
inline constexpr const char* kTankBody = "tank_body";     // white body to tint with the skin colour
inline constexpr const char* kTankTurret = "tank_turret";
inline constexpr const char* kTankBarrel = "tank_barrel";
inline constexpr const char* kTankTracks = "tank_tracks";
inline constexpr const char* kShieldBubble = "shield_bubble";
inline constexpr const char* kBullet = "bullet";
inline constexpr const char* kMissile = "missile";
inline constexpr const char* kGlow = "glow";              // soft white radial blob
inline constexpr const char* kShard = "shard";
inline constexpr const char* kDust = "dust";
inline constexpr const char* kVignette = "vignette";      // dark edges, full-screen overlay
// Menu icons: the home bar, the settings rows and the small dialogs.
inline constexpr const char* kLock = "lock";
inline constexpr const char* kHome = "home";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kSpeaker = "speaker";
inline constexpr const char* kVibrate = "vibrate";
inline constexpr const char* kShare = "share";
inline constexpr const char* kDocument = "document";
inline constexpr const char* kNoSignal = "no_signal";
inline constexpr const char* kArrowUp = "arrow_up";
inline constexpr const char* kBag = "bag";
inline constexpr const char* kPicture = "picture";
inline constexpr const char* kRestart = "restart";
inline constexpr const char* kDoor = "door";
}  // namespace sprites

// Registers the set above (called by the SpriteAtlas constructor).
void RegisterBasicSprites(SpriteAtlas& atlas);

}  // namespace render
