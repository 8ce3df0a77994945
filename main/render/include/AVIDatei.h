// The viewing list of a walk through a perspective view: one camera state per frame, recorded,
// paused, replayed and wound like a tape, kept in a key-frame list file (".wlk", Keyframeliste.h).
// Writing the list out as a video is not part of the program yet: a list offers no AVI writer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Keyframeliste.h"

struct ViewWeltDaten;

// One frame: 57 bytes as the list file stores them, little-endian, no alignment.
struct tViewing {
  float PunktA[3] = {};   // 0: the world's target
  float PunktB[3] = {};   // 12: the world's eye
  float Werte[3] = {};    // 24: the up vector that follows them
  uint8_t Projektion = 0; // 36: the world's parallel projection
  int32_t WortA = 0;      // 37: near plane (the float's bits)
  int32_t WortB = 0;      // 41: far plane (the float's bits)
  float Zoom = 0;         // 45: view width over the distance of the two points
  int32_t AufruferA = -1, AufruferB = -1;  // 49, 53: the caller's words
  bool operator==(const tViewing&) const = default;
};
void ViewingSchreiben(const tViewing& v, uint8_t* satz);  // kLSTSatzGroesse bytes
tViewing ViewingLesen(const uint8_t* satz);

// The AVI settings kept with a list; the key-frame file stores them as its settings block.
struct tAVIVorgaben {
  std::string Text;
  bool Zeitleiste = false, Schalter2 = false, Datumsstempel = false;
  double Startzeit = 0, Endzeit = 0, ZeitProBild = 1.0 / 86400;  // days
  int32_t BilderProSekunde = 15;
};

class tAVIDatei {
 public:
  // The list for the file; an existing readable file is read. Throws std::runtime_error when the
  // file exists but cannot be read as a list.
  tAVIDatei(const std::string& dateiname, int32_t bilderProSekunde);
  const std::string& Dateiname() const { return dateiname_; }
  tAVIVorgaben Vorgaben;

  int32_t Position() const { return position_; }
  int32_t Bildanzahl() const { return bildanzahl_; }
  int32_t Satzanzahl() const { return satzanzahl_; }
  bool Geaendert() const { return geaendert_; }
  bool Pausiert = false;
  bool NimmtAuf() const { return aufnahme_; }
  int32_t FramesPerSecond() const { return bps_; }

  // Adds n copies of the viewing at the record count (one more pre-fills the next place).
  bool NeuesBild(int32_t n, const tViewing& v);
  tViewing letztesViewing() const;
  void Start(bool aufnahme);
  bool Stop() { return true; }
  // Records unless paused, not recording, or the camera equals the last frame.
  bool RecordViewing(const tViewing& v);
  bool RecordNViewings(const tViewing& v, int32_t n);
  // The frame at the position (beyond the frames the caller's viewing stays); false at the end,
  // which is the larger of frame count and limit.
  bool ReplayViewing(tViewing& v, double& zeit, int32_t grenze);
  double ZeitUm(int32_t index, double zeit) const;
  void AVIForward(bool bisZumEnde);
  void AVIRewind(bool bisZumAnfang);
  // Puts position and record count back where a look at one frame found them.
  void Stellen(int32_t position, int32_t satzanzahl);
  // Writes the list when it changed; false when the file cannot be written.
  bool Eject();

 private:
  std::string dateiname_;
  int32_t bps_ = 15;
  int32_t position_ = 0, bildanzahl_ = 0, satzanzahl_ = 0, kapazitaet_ = 0;
  std::vector<uint8_t> saetze_;
  bool aufnahme_ = false, geaendert_ = false;
  bool Wachsen(int32_t n);
};

// ---- the plain functions through which the views use a list; each does nothing and answers false
// without a list ----
bool LSTDateiOeffnen(std::unique_ptr<tAVIDatei>& liste, const std::string& dateiname);
bool LSTDateiSchliessen(std::unique_ptr<tAVIDatei>& liste);
bool AVIAufnahmeStarten(tAVIDatei* liste);
bool AVIWiedergabeStarten(tAVIDatei* liste);
bool AVIStoppen(tAVIDatei* liste);
bool AVIPauseSetzen(tAVIDatei* liste, bool pause);
tViewing ViewingAusWelt(const ViewWeltDaten& welt, int32_t aufruferA, int32_t aufruferB);
// The viewing back in the world: points, up vector, projection, planes; the distance of the two
// points; width from the zoom and height in the proportion of the world's memory area, centred.
void ViewingAnwenden(const tViewing& v, ViewWeltDaten& welt);
bool ViewingAufzeichnen(tAVIDatei* liste, const ViewWeltDaten& welt, int32_t aufruferA, int32_t aufruferB);
bool NViewingsAufzeichnen(tAVIDatei* liste, const ViewWeltDaten& welt, int32_t n, int32_t aufruferA,
                          int32_t aufruferB);
bool AVIVorwaerts(tAVIDatei* liste, bool bisZumEnde);
bool AVIZurueck(tAVIDatei* liste, bool bisZumAnfang);
bool ViewingAbspielen(tAVIDatei* liste, ViewWeltDaten& welt, double& zeit, int32_t grenze);
// The frame at the position without moving on: position and record count are kept, replay stops.
bool AktuellesViewingZeigen(tAVIDatei* liste, ViewWeltDaten& welt, double& zeit);
