#include "NumDialog.h"

#include "Bandwurm.h"

tNumDialog::tSchritt* tNumDialog::Schritt(int32_t i) {
  return i >= 0 && i < kNumSchritte ? &dieSchritte[i] : nullptr;
}

const tNumDialog::tSchritt* tNumDialog::Schritt(int32_t i) const {
  return i >= 0 && i < kNumSchritte ? &dieSchritte[i] : nullptr;
}

bool tNumDialog::IstLD(const tSchritt* s) const {
  return s && (s->Art == tNumSchrittArt::Abstand || s->Art == tNumSchrittArt::Laenge);
}

tNumSchrittArt tNumDialog::Art(int32_t schritt) const {
  const tSchritt* s = Schritt(schritt);
  return s ? s->Art : tNumSchrittArt::Keine;
}

int32_t tNumDialog::SteuerID(int32_t schritt) const {
  const tSchritt* s = Schritt(schritt);
  return s ? s->SteuerID : 0;
}

void tNumDialog::DefiniereAlsMaus(int32_t schritt) {
  tSchritt* s = Schritt(schritt);
  if (!s) return;
  *s = tSchritt{};
  s->Art = tNumSchrittArt::Maus;
}

void tNumDialog::DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende) {
  tSchritt* s = Schritt(schritt);
  if (!s) return;
  *s = tSchritt{};
  s->Art = tNumSchrittArt::XY;
  s->SteuerID = steuerID;
  s->BeiXY = std::move(aenderung);
  s->BeiEnde = std::move(ende);
}

void tNumDialog::DefiniereAlsLaenge(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende) {
  tSchritt* s = Schritt(schritt);
  if (!s) return;
  *s = tSchritt{};
  s->Art = tNumSchrittArt::Laenge;
  s->SteuerID = steuerID;
  s->BeiLD = std::move(aenderung);
  s->BeiEnde = std::move(ende);
}

void tNumDialog::DefiniereAlsAbstand(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende) {
  DefiniereAlsLaenge(schritt, steuerID, std::move(aenderung), std::move(ende));
  if (tSchritt* s = Schritt(schritt)) s->Art = tNumSchrittArt::Abstand;
}

void tNumDialog::AktiviereSchrittNr(int32_t schritt) {
  if (Schritt(schritt)) derSchritt = schritt;
}

bool tNumDialog::SetzeXY(int32_t schritt, const tV2& p, bool getippt) {
  tSchritt* s = Schritt(schritt);
  if (!s || s->Art != tNumSchrittArt::XY) return false;
  // A shown point leaves the locked values as the user typed them.
  if (getippt || !s->Fix1) s->Punkt.x = p.x;
  if (getippt || !s->Fix2) s->Punkt.y = p.y;
  return true;
}

bool tNumDialog::HoleXY(int32_t schritt, tV2& p) const {
  const tSchritt* s = Schritt(schritt);
  if (!s || s->Art != tNumSchrittArt::XY) return false;
  if (s->Fix1) p.x = s->Punkt.x;
  if (s->Fix2) p.y = s->Punkt.y;
  return true;
}

bool tNumDialog::SetzeLD(int32_t schritt, float wert, bool getippt) {
  tSchritt* s = Schritt(schritt);
  if (!IstLD(s)) return false;
  if (getippt || !s->Fix1) s->Wert = wert;
  return true;
}

bool tNumDialog::HoleLD(int32_t schritt, float& wert) const {
  const tSchritt* s = Schritt(schritt);
  if (!IstLD(s)) return false;
  if (s->Fix1) wert = s->Wert;
  return true;
}

bool tNumDialog::SchrittTotalFixiert(int32_t schritt) const {
  const tSchritt* s = Schritt(schritt);
  if (!s) return false;
  if (s->Art == tNumSchrittArt::XY) return s->Fix1 && s->Fix2;
  return IstLD(s) && s->Fix1;
}

void tNumDialog::Feststellen(int32_t schritt, bool erster, bool zweiter) {
  if (tSchritt* s = Schritt(schritt)) s->Fix1 = erster, s->Fix2 = zweiter;
}

bool tNumDialog::XYEingeben(int32_t schritt, const tV2& p) {
  tSchritt* s = Schritt(schritt);
  if (!s || s->Art != tNumSchrittArt::XY) return false;
  s->Punkt = p;
  s->Fix1 = s->Fix2 = true;
  return s->BeiXY ? s->BeiXY(schritt, p) : false;
}

bool tNumDialog::LDEingeben(int32_t schritt, float wert) {
  tSchritt* s = Schritt(schritt);
  if (!IstLD(s)) return false;
  s->Wert = wert;
  s->Fix1 = true;
  return s->BeiLD ? s->BeiLD(schritt, wert) : false;
}

bool tNumDialog::SchrittAbschliessen(int32_t schritt) {
  tSchritt* s = Schritt(schritt);
  return s && s->BeiEnde ? s->BeiEnde(schritt) : false;
}

bool tNumDialog::SetzeBandwurm(tBandwurm* kette) {
  if (dieDaten.DialogID != kBandwurmDialog) return false;
  derBandwurm = kette;
  dieGewaehlteWand = -1;
  return true;
}

bool tNumDialog::SelektiereAnPosition(const tV2& p, float massstab) {
  if (!derBandwurm) return false;
  int32_t i = -1;
  uint8_t seite = 0;
  if (!derBandwurm->SelektiereAnPosition(p, i, seite, massstab)) return false;
  dieGewaehlteWand = i;
  return true;
}

tNumDialogFabrik StandardNumDialogFabrik() {
  return [](const tNumDlgDaten& daten) -> std::unique_ptr<tNumDialog> {
    if (daten.DialogID <= 0) return nullptr;
    return std::make_unique<tNumDialog>(daten);
  };
}
