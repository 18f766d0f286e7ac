// The baked atlas kept in a file: a later atlas with the same sprites takes the file
// and paints nothing; any other sprite table, a damaged or foreign file is not used,
// the sprites are painted and the file is written afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include <unistd.h>

#include "render/Shape.h"
#include "render/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;

// Paints the whole canvas in one colour (a rectangle well past its edges).
void Cover(render::Painter& p, engine::Color c) { p.Fill(render::Shape::RoundedRect({-10, -10, 200, 200}, 0), c); }

class AtlasCache : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("veltrax_atlas_cache_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    file_ = dir_ / "cache" / "atlas.bin";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // An atlas of the basic set and one probe sprite that counts its paintings.
  std::unique_ptr<render::SpriteAtlas> Make(int probeWidth = 20) {
    auto atlas = std::make_unique<render::SpriteAtlas>();
    atlas->Register("probe", probeWidth, 10, [this](render::Painter& p) {
      ++paintings_;
      Cover(p, engine::Color{1, 0, 0, 1});
    });
    atlas->UseCache(file_);
    return atlas;
  }

  static void ExpectSameBake(const render::SpriteAtlas& a, const render::SpriteAtlas& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      const render::SpriteInfo& x = a.Info({static_cast<int32_t>(i)});
      const render::SpriteInfo& y = b.Info({static_cast<int32_t>(i)});
      EXPECT_EQ(std::tie(x.page, x.x, x.y), std::tie(y.page, y.x, y.y)) << x.name;
    }
    ASSERT_EQ(a.pages().size(), b.pages().size());
    for (size_t p = 0; p < a.pages().size(); ++p) {
      EXPECT_EQ(a.pages()[p].height, b.pages()[p].height);
      EXPECT_TRUE(a.pages()[p].pixels == b.pages()[p].pixels) << "page " << p;
    }
  }

  fs::path dir_, file_;
  int paintings_ = 0;
};

TEST_F(AtlasCache, ASecondAtlasTakesTheFileAndPaintsNothing) {
  auto first = Make();
  first->Bake();
  EXPECT_EQ(paintings_, 1);
  ASSERT_TRUE(fs::is_regular_file(file_));

  auto second = Make();
  second->Bake();
  EXPECT_EQ(paintings_, 1) << "taken from the file";
  EXPECT_FALSE(second->pending());
  ExpectSameBake(*first, *second);
  EXPECT_EQ(second->SpritePixel(second->Find("probe"), 3, 3).r, 1.0f);

  // A sprite registered after the cached bake is painted beside the others.
  second->Register("late", 30, 30, [](render::Painter& p) { Cover(p, engine::Color{0, 0, 1, 1}); });
  second->Bake();
  const render::SpriteInfo& late = second->Info(second->Find("late"));
  for (size_t i = 0; i + 1 < second->size(); ++i) {
    const render::SpriteInfo& o = second->Info({static_cast<int32_t>(i)});
    EXPECT_TRUE(o.page != late.page || o.x + o.width <= late.x || late.x + late.width <= o.x ||
                o.y + o.height <= late.y || late.y + late.height <= o.y)
        << o.name << " overlaps the late sprite";
  }
  EXPECT_EQ(second->SpritePixel(second->Find("late"), 5, 5).b, 1.0f);
  EXPECT_EQ(second->SpritePixel(second->Find("probe"), 3, 3).r, 1.0f) << "the cached pixels stay";
}

TEST_F(AtlasCache, AnUnfitFileIsRepaintedAndWrittenAgain) {
  struct Case {
    const char* name;
    int probeWidth;  // the second atlas's probe; 20 is the first's
    std::function<void(const fs::path&)> damage;
  };
  auto flipByte = [](std::streamoff at) {
    return [at](const fs::path& f) {
      std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
      io.seekg(at >= 0 ? at : static_cast<std::streamoff>(fs::file_size(f)) + at);
      const char c = static_cast<char>(io.get() ^ 0x5a);
      io.seekp(at >= 0 ? at : static_cast<std::streamoff>(fs::file_size(f)) + at);
      io.put(c);
    };
  };
  const Case cases[] = {
      {"another sprite table", 24, [](const fs::path&) {}},
      {"another key", 20, flipByte(8)},
      {"a changed pixel", 20, flipByte(-4096)},
      {"cut short", 20, [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 100); }},
      {"one byte too many", 20, [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::app).put('x'); }},
      {"not an atlas", 20, [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "hello"; }},
  };
  // One good file, copied for each case (painting the basic set is the slow part).
  Make()->Bake();
  const fs::path good = dir_ / "good.bin";
  fs::copy_file(file_, good);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::copy_file(good, file_, fs::copy_options::overwrite_existing);
    c.damage(file_);
    paintings_ = 0;

    auto repainted = Make(c.probeWidth);
    repainted->Bake();
    EXPECT_EQ(paintings_, 1) << "the file was not used";
    EXPECT_EQ(repainted->SpritePixel(repainted->Find("probe"), 3, 3).r, 1.0f);

    auto taken = Make(c.probeWidth);
    taken->Bake();
    EXPECT_EQ(paintings_, 1) << "the file written again is taken";
    ExpectSameBake(*repainted, *taken);
  }
}

}  // namespace
