// Recording a camera path: every camera step of a perspective view attached to a camera becomes
// one key, relative to the camera's own placement, until the free time of the camera's
// storyboard node after the start is used up; at the end the keys go into the storyboard as the
// camera's animation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Kameradaten.h"
#include "kvmath.h"

class tKonstKamera;
class tkvMBManager;
struct kvsimpleanimtyp;

// What recording asks of the storyboard library. None is installed while the program has no
// storyboard: recording is then refused.
class tStoryboardZugang {
 public:
  virtual ~tStoryboardZugang() = default;
  virtual float BilderProSekunde() = 0;
  // The storyboard's current time; false when there is no storyboard.
  virtual bool AktuelleZeit(float& zeit) = 0;
  // The end of the largest free time after `zeit` on the camera's node; false when the camera
  // has no node or the node reports an error.
  virtual bool FreieZeitNach(tKonstKamera* kamera, float zeit, float& ende) = 0;
  // Adds the animation to the camera's node as a block of its own; the node keeps a copy.
  virtual bool AnimationHinzufuegen(tKonstKamera* kamera, const std::string& beschreibung,
                                    kvsimpleanimtyp* animation) = 0;
  virtual bool Gesperrt() = 0;
  // The storyboard's window is disabled while a recording runs.
  virtual void FensterFreigeben(bool freigeben) = 0;
};
tStoryboardZugang* Storyboard();
// Answers the previous one.
tStoryboardZugang* StoryboardSetzen(tStoryboardZugang* storyboard);

// The frame of a camera record: origin at the eye, x to the right, y up, z against the viewing
// direction (row vectors, translation in row 3), and its inverse.
void KameraMatrix(const Kameradaten& k, kvmat44 m);
void KameraMatrixInvers(const Kameradaten& k, kvmat44 m);

class tKameraAufzeichner {
 public:
  // Nil when the manager or camera is missing, there is no storyboard, or the camera's node
  // gives no free time after the storyboard's current time.
  static tKameraAufzeichner* Erzeugen(tkvMBManager* manager, tKonstKamera* kamera);
  ~tKameraAufzeichner();
  tKameraAufzeichner(const tKameraAufzeichner&) = delete;
  tKameraAufzeichner& operator=(const tKameraAufzeichner&) = delete;

  // Records the view's present viewpoint as the next key and moves the camera with it; true
  // when the free time is used up (nothing recorded then).
  bool ViewingAufzeichnen(const Kameradaten& ansicht);
  // Stores the keys in the storyboard; false when fewer than two keys (`zuKurz`), no free time
  // is left at the storyboard's time now, or the storyboard refuses them. Keys that need more
  // time than is free are played faster so that they fit.
  bool AufzeichnungBeenden(bool& zuKurz);
  // The frame rate the keys are stored at for `ende` as the end of the free time.
  static float Bildrate(int32_t anzahl, float bilderProSekunde, float start, float ende);

  int32_t Anzahl() const { return static_cast<int32_t>(Schluesselwerte.size() / 4); }
  tkvMBManager* derManager = nullptr;
  tKonstKamera* dieKamera = nullptr;
  float Endzeit = 0, Startzeit = 0;
  std::vector<float> Schluessel;       // 16 Singles per key: the key's matrix
  std::vector<float> Schluesselwerte;  // 4 Singles per key: distance and tangent as differences
  Kameradaten Kamerasatz, Ansichtssatz;
  kvmat44 Inverse{};

 private:
  tKameraAufzeichner() = default;
};
