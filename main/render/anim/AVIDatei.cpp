// The viewing list: recording, replay and winding over a block of 57-byte frames.
#include "AVIDatei.h"

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "MBManager.h"
#include "Speicherabbild.h"

namespace avidatei_intern {

// The settings block keeps the three times as pairs of 32-bit words.
void ZeitInWerte(double t, int32_t* werte) { std::memcpy(werte, &t, 8); }
double ZeitAusWerten(const int32_t* werte) {
  double t;
  std::memcpy(&t, werte, 8);
  return t;
}

tLSTEinstellungen AlsEinstellungen(const tAVIVorgaben& v) {
  tLSTEinstellungen e;
  e.Schalter[0] = v.Zeitleiste, e.Schalter[1] = v.Schalter2, e.Schalter[2] = v.Datumsstempel;
  ZeitInWerte(v.Startzeit, &e.Werte[0]);
  ZeitInWerte(v.Endzeit, &e.Werte[2]);
  ZeitInWerte(v.ZeitProBild, &e.Werte[4]);
  e.Text = v.Text;
  e.Wert7 = v.BilderProSekunde;
  return e;
}

void AusEinstellungen(const tLSTEinstellungen& e, tAVIVorgaben& v) {
  v.Zeitleiste = e.Schalter[0], v.Schalter2 = e.Schalter[1], v.Datumsstempel = e.Schalter[2];
  v.Startzeit = ZeitAusWerten(&e.Werte[0]);
  v.Endzeit = ZeitAusWerten(&e.Werte[2]);
  v.ZeitProBild = ZeitAusWerten(&e.Werte[4]);
  v.Text = e.Text;
}

bool DateiLesbar(const std::string& name) {
  const DWORD a = GetFileAttributesA(name.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Folder and name of the file with the list's extension, for lists met in the old form.
std::string MitListenendung(const std::string& name) {
  const size_t schnitt = name.find_last_of("\\/");
  const size_t punkt = name.find_last_of('.');
  const std::string stamm = (punkt != std::string::npos && (schnitt == std::string::npos || punkt > schnitt))
                                ? name.substr(0, punkt)
                                : name;
  return stamm + ".wlk";
}

}  // namespace avidatei_intern

void ViewingSchreiben(const tViewing& v, uint8_t* satz) {
  for (int i = 0; i < 3; ++i) {
    FeldSSetzen(satz, 4 * i, v.PunktA[i]);
    FeldSSetzen(satz, 12 + 4 * i, v.PunktB[i]);
    FeldSSetzen(satz, 24 + 4 * i, v.Werte[i]);
  }
  satz[36] = v.Projektion;
  FeldLSetzen(satz, 37, v.WortA);
  FeldLSetzen(satz, 41, v.WortB);
  FeldSSetzen(satz, 45, v.Zoom);
  FeldLSetzen(satz, kLSTSatzWertA, v.AufruferA);
  FeldLSetzen(satz, kLSTSatzWertB, v.AufruferB);
}

tViewing ViewingLesen(const uint8_t* satz) {
  tViewing v;
  for (int i = 0; i < 3; ++i) {
    v.PunktA[i] = FeldS(satz, 4 * i);
    v.PunktB[i] = FeldS(satz, 12 + 4 * i);
    v.Werte[i] = FeldS(satz, 24 + 4 * i);
  }
  v.Projektion = satz[36];
  v.WortA = FeldL(satz, 37);
  v.WortB = FeldL(satz, 41);
  v.Zoom = FeldS(satz, 45);
  v.AufruferA = FeldL(satz, kLSTSatzWertA);
  v.AufruferB = FeldL(satz, kLSTSatzWertB);
  return v;
}

tAVIDatei::tAVIDatei(const std::string& dateiname, int32_t bilderProSekunde)
    : dateiname_(dateiname), bps_(bilderProSekunde > 0 ? bilderProSekunde : 15) {
  kapazitaet_ = bps_ * 60;
  saetze_.assign(static_cast<size_t>(kapazitaet_) * kLSTSatzGroesse, 0);
  Vorgaben.BilderProSekunde = bps_;
  if (!avidatei_intern::DateiLesbar(dateiname_)) return;
  tLSTEinstellungen e = avidatei_intern::AlsEinstellungen(Vorgaben);
  bool alteForm = false;
  const bool gelesen = LSTLesen(dateiname_.c_str(), e, alteForm, [this](int32_t, const uint8_t* satz) {
    return NeuesBild(1, ViewingLesen(satz));
  });
  if (!gelesen) throw std::runtime_error("not a viewing list: " + dateiname_);
  avidatei_intern::AusEinstellungen(e, Vorgaben);
  geaendert_ = false;
  if (alteForm) {
    // Closing writes the list in the current form beside the old file.
    dateiname_ = avidatei_intern::MitListenendung(dateiname_);
    geaendert_ = true;
  }
  position_ = 0;
}

bool tAVIDatei::Wachsen(int32_t n) {
  if (satzanzahl_ + n < kapazitaet_) return true;
  const int64_t neu = static_cast<int64_t>(n) + kapazitaet_ + static_cast<int64_t>(bps_) * 30;
  if (neu > INT32_MAX / kLSTSatzGroesse) return false;
  try {
    saetze_.resize(static_cast<size_t>(neu) * kLSTSatzGroesse, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  kapazitaet_ = static_cast<int32_t>(neu);
  return true;
}

bool tAVIDatei::NeuesBild(int32_t n, const tViewing& v) {
  if (n < 1 || !Wachsen(n)) return false;
  // The copy after the last one pre-fills the next place.
  for (int32_t i = 0; i <= n && satzanzahl_ + i < kapazitaet_; ++i)
    ViewingSchreiben(v, &saetze_[static_cast<size_t>(satzanzahl_ + i) * kLSTSatzGroesse]);
  satzanzahl_ += n;
  bildanzahl_ = std::max(bildanzahl_, satzanzahl_);
  position_ = satzanzahl_;
  geaendert_ = true;
  return true;
}

tViewing tAVIDatei::letztesViewing() const {
  if (satzanzahl_ <= 0) {
    tViewing leer;
    leer.AufruferA = leer.AufruferB = 0;
    return leer;
  }
  return ViewingLesen(&saetze_[static_cast<size_t>(satzanzahl_ - 1) * kLSTSatzGroesse]);
}

void tAVIDatei::Start(bool aufnahme) {
  aufnahme_ = aufnahme;
  satzanzahl_ = position_ = std::min(kapazitaet_, position_);
}

bool tAVIDatei::RecordViewing(const tViewing& v) {
  if (!aufnahme_ || Pausiert || v == letztesViewing()) return true;
  return NeuesBild(1, v);
}

bool tAVIDatei::RecordNViewings(const tViewing& v, int32_t n) {
  if (!aufnahme_ || Pausiert) return true;
  return NeuesBild(n, v);
}

double tAVIDatei::ZeitUm(int32_t index, double zeit) const {
  return Vorgaben.Zeitleiste ? Vorgaben.Startzeit + index * Vorgaben.ZeitProBild : zeit;
}

bool tAVIDatei::ReplayViewing(tViewing& v, double& zeit, int32_t grenze) {
  if (position_ >= std::max(bildanzahl_, grenze)) return false;
  if (position_ < bildanzahl_) v = ViewingLesen(&saetze_[static_cast<size_t>(position_) * kLSTSatzGroesse]);
  zeit = ZeitUm(position_, zeit);
  ++position_;
  return true;
}

void tAVIDatei::AVIForward(bool bisZumEnde) {
  const int32_t letztes = std::max(bildanzahl_ - 1, 0);
  position_ = bisZumEnde ? letztes : std::min(position_ + 1, letztes);
  satzanzahl_ = std::min(position_, kapazitaet_);
}

void tAVIDatei::AVIRewind(bool bisZumAnfang) {
  position_ = bisZumAnfang ? 0 : std::max(position_ - 1, 0);
  satzanzahl_ = std::min(position_, kapazitaet_);
}

void tAVIDatei::Stellen(int32_t position, int32_t satzanzahl) {
  position_ = std::clamp(position, 0, std::max(bildanzahl_, 0));
  satzanzahl_ = std::clamp(satzanzahl, 0, kapazitaet_);
}

bool tAVIDatei::Eject() {
  if (!geaendert_) return true;
  if (!LSTSchreiben(dateiname_.c_str(), avidatei_intern::AlsEinstellungen(Vorgaben), bildanzahl_, saetze_.data()))
    return false;
  geaendert_ = false;
  return true;
}

// ---- plain functions ----------------------------------------------------------------------------

bool LSTDateiOeffnen(std::unique_ptr<tAVIDatei>& liste, const std::string& dateiname) {
  liste.reset();
  if (dateiname.empty()) return false;
  try {
    liste = std::make_unique<tAVIDatei>(dateiname, 15);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool LSTDateiSchliessen(std::unique_ptr<tAVIDatei>& liste) {
  if (!liste) return false;
  const bool geschrieben = liste->Eject();
  liste.reset();
  return geschrieben;
}

bool AVIAufnahmeStarten(tAVIDatei* liste) {
  if (!liste) return false;
  liste->Start(true);
  return true;
}

bool AVIWiedergabeStarten(tAVIDatei* liste) {
  if (!liste) return false;
  liste->Start(false);
  return true;
}

bool AVIStoppen(tAVIDatei* liste) { return liste && liste->Stop(); }

bool AVIPauseSetzen(tAVIDatei* liste, bool pause) {
  if (!liste) return false;
  liste->Pausiert = pause;
  return true;
}

tViewing ViewingAusWelt(const ViewWeltDaten& welt, int32_t aufruferA, int32_t aufruferB) {
  tViewing v;
  for (int i = 0; i < 3; ++i) v.PunktA[i] = welt.Ziel[i], v.PunktB[i] = welt.Auge[i], v.Werte[i] = welt.Oben[i];
  v.Projektion = welt.Flag ? 1 : 0;
  v.WortA = std::bit_cast<int32_t>(welt.Nah);
  v.WortB = std::bit_cast<int32_t>(welt.Fern);
  const float d = std::hypot(welt.Auge[0] - welt.Ziel[0], welt.Auge[1] - welt.Ziel[1], welt.Auge[2] - welt.Ziel[2]);
  v.Zoom = d > 0 ? welt.Welt[2] / d : 0;
  v.AufruferA = aufruferA, v.AufruferB = aufruferB;
  return v;
}

void ViewingAnwenden(const tViewing& v, ViewWeltDaten& welt) {
  for (int i = 0; i < 3; ++i) welt.Ziel[i] = v.PunktA[i], welt.Auge[i] = v.PunktB[i], welt.Oben[i] = v.Werte[i];
  welt.Flag = v.Projektion != 0;
  welt.Nah = std::bit_cast<float>(v.WortA);
  welt.Fern = std::bit_cast<float>(v.WortB);
  welt.Distanz = std::hypot(v.PunktB[0] - v.PunktA[0], v.PunktB[1] - v.PunktA[1], v.PunktB[2] - v.PunktA[2]);
  const float breite = v.Zoom * welt.Distanz;
  const float hoehe = welt.Speicher[2] > 0 ? breite * welt.Speicher[3] / welt.Speicher[2] : breite;
  welt.Welt[0] = -breite / 2, welt.Welt[1] = -hoehe / 2, welt.Welt[2] = breite, welt.Welt[3] = hoehe;
}

bool ViewingAufzeichnen(tAVIDatei* liste, const ViewWeltDaten& welt, int32_t aufruferA, int32_t aufruferB) {
  return liste && liste->RecordViewing(ViewingAusWelt(welt, aufruferA, aufruferB));
}

bool NViewingsAufzeichnen(tAVIDatei* liste, const ViewWeltDaten& welt, int32_t n, int32_t aufruferA,
                          int32_t aufruferB) {
  return liste && liste->RecordNViewings(ViewingAusWelt(welt, aufruferA, aufruferB), n);
}

bool AVIVorwaerts(tAVIDatei* liste, bool bisZumEnde) {
  if (!liste) return false;
  liste->AVIForward(bisZumEnde);
  return true;
}

bool AVIZurueck(tAVIDatei* liste, bool bisZumAnfang) {
  if (!liste) return false;
  liste->AVIRewind(bisZumAnfang);
  return true;
}

bool ViewingAbspielen(tAVIDatei* liste, ViewWeltDaten& welt, double& zeit, int32_t grenze) {
  if (!liste) return false;
  tViewing v = ViewingAusWelt(welt, -1, -1);
  if (!liste->ReplayViewing(v, zeit, grenze)) return false;
  ViewingAnwenden(v, welt);
  return true;
}

bool AktuellesViewingZeigen(tAVIDatei* liste, ViewWeltDaten& welt, double& zeit) {
  if (!liste) return false;
  const int32_t position = liste->Position(), saetze = liste->Satzanzahl();
  liste->Start(false);
  const bool gezeigt = ViewingAbspielen(liste, welt, zeit, 0);
  liste->Stellen(position, saetze);
  liste->Stop();
  return gezeigt;
}
