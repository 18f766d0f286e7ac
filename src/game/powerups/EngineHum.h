#pragma once
// The looping engine sound of a flying craft: started when the craft is shown (with the
// sound setting on), silenced while the game is paused and when the craft leaves.
namespace game {

class EngineHum {
 public:
  EngineHum() = default;
  EngineHum(const EngineHum&) = delete;
  EngineHum& operator=(const EngineHum&) = delete;
  ~EngineHum() { Stop(); }

  // Starts the loop unless it already plays or the sound setting is off.
  void Play();
  void Stop();
  bool playing() const { return _handle >= 0; }

 private:
  int _handle = -1;
};

}  // namespace game
