#include "Statustexte.h"

#include "Einheiten.h"
#include "EindeutigeID.h"
#include "Hilfe.h"
#include "OvVisu.h"
#include "ResTexte.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace statustexte_intern {

const tAnzeigeeinheit kEinheiten[8] = {{0.001f, 1, " mm"}, {0.01f, 2, " cm"},     {1.0f, 3, " m"},
                                       {0.0254f, 2, "\""}, {0.9144f, 3, " yd"},    {0.3048f, 3, " ft"},
                                       {0.0174533f, 2, "\xB0"}, {0.01f, 1, "%"}};
float g_intensitaet = 0.8f;

// The resource text with its %s replaced one by one by the arguments.
std::string Einsetzen(int32_t id, const std::vector<std::string>& argumente) {
  const char* t = ResText(id);
  const std::string vorlage = t ? t : "";
  std::string aus;
  size_t n = 0;
  for (size_t i = 0; i < vorlage.size(); ++i) {
    if (vorlage[i] == '%' && i + 1 < vorlage.size() && vorlage[i + 1] == 's') {
      if (n < argumente.size()) aus += argumente[n];
      ++n, ++i;
    } else {
      aus += vorlage[i];
    }
  }
  return aus;
}

}  // namespace statustexte_intern

const tAnzeigeeinheit& EinheitAusTabelle(int32_t index) {
  return statustexte_intern::kEinheiten[std::clamp(index, 0, 7)];
}

void WertMitEinheitFormatieren(std::string& zahl, std::string& einheit, int32_t index, int32_t dezimalen,
                               int32_t breite, float wert) {
  char puffer[64] = {};
  if (EinheitMitUmrechnung(0, index)) {
    ZahlMitEinheitFormatieren(puffer, sizeof puffer, breite, dezimalen, wert, true, 0, index);
    zahl = puffer;
    einheit.clear();
    return;
  }
  ZahlFormatierenKurz(puffer, sizeof puffer, breite, dezimalen, wert);
  zahl = puffer;
  einheit = EinheitAusTabelle(index).Text;
}

std::string LaengenText(float meter) {
  const tAnzeigeeinheit& e = EinheitAusTabelle(Anzeigeeinheit);
  std::string z, u;
  WertMitEinheitFormatieren(z, u, Anzeigeeinheit, e.Dezimalen, std::max(6, e.Dezimalen + 2), meter / e.Faktor);
  return z + u;
}

std::string KoordinatenInfoZeigen(const char* praefix, const tV2& p, const char* suffix) {
  // Callers pass resource texts, which share one buffer with the coordinate line's own text:
  // copied first, or loading that text would overwrite them.
  const std::string vorn = praefix ? praefix : "", hinten = suffix ? suffix : "";
  const tAnzeigeeinheit& e = EinheitAusTabelle(Anzeigeeinheit);
  const int32_t breite = std::max(6, e.Dezimalen + 2);
  std::string x, ex, y, ey;
  WertMitEinheitFormatieren(x, ex, Anzeigeeinheit, e.Dezimalen, breite, p.x / e.Faktor);
  WertMitEinheitFormatieren(y, ey, Anzeigeeinheit, e.Dezimalen, breite, p.y / e.Faktor);
  std::string text = vorn;
  if (!text.empty()) text += "  ";
  const std::string id = ", LetzteVergebeneID: " + std::to_string(EIDZaehler());
  text += statustexte_intern::Einsetzen(1175, {x, ex, y, ey, "", id, ""});
  text += hinten;
  HilfeKurzinfoZeigen(text.c_str());
  return text;
}

std::string KoordinatenZeigen(const tV2& punkt) { return KoordinatenInfoZeigen(nullptr, punkt, nullptr); }

bool SetzeGlobaleIntensitaet(float wert) {
  wert = std::clamp(wert, 0.1f, 10.0f);
  if (wert == statustexte_intern::g_intensitaet) return false;
  statustexte_intern::g_intensitaet = wert;
  kvSetGlobalIntensity(wert);
  return true;
}

float GlobaleIntensitaet() { return statustexte_intern::g_intensitaet; }
