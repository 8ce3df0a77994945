#include "Wandendenbefehle.h"

#include "Eingabearten.h"
#include "KWerkzeug.h"
#include "KonstMBManager.h"
#include "Oeffnungswerkzeuge.h"
#include "Oeffnungszyklen.h"
#include "Verschieber.h"
#include "Wandzyklen.h"
#include "Werkzeug.h"
#include "Zyklushandler.h"

#include <initializer_list>

namespace wandendenbefehle_intern {

tkvKWerkzeug* Werkzeug() { return dynamic_cast<tkvKWerkzeug*>(AktuellesWerkzeug()); }
int32_t Nummer() { return WerkzeugZustand().aktuelleWerkzeugnummer; }
bool Einfuegemodus() { return Eingabearten().ClipboardEinfuegen; }

void ReferenzpunktWeiter() { EinfuegeReferenzpunkt() = static_cast<uint8_t>((EinfuegeReferenzpunkt() + 1) % 9); }
void OeffnungsbezugWeiter() {
  uint8_t& kante = FTWLEinstellungen().Referenzkante;
  kante = static_cast<uint8_t>((kante + 1) % 3);
}

// The mover and the tool hear of the key, then the snap point follows the new reference.
void Weitergeben(tkvKonstMBManager* k, int32_t welcher, bool verschieber) {
  if (verschieber && k->derVerschieber) k->derVerschieber->ToggleRefPoint(welcher);
  if (tkvKWerkzeug* w = Werkzeug()) w->ToggleRefPoint(k, welcher);
  k->AndererFangpunktOderModus();
}

bool Unter(int32_t n, std::initializer_list<int32_t> liste) {
  for (int32_t x : liste)
    if (x == n) return true;
  return false;
}

}  // namespace wandendenbefehle_intern

namespace wbi = wandendenbefehle_intern;

bool IstWandartigesWerkzeug(int32_t nummer) { return wbi::Unter(nummer, {3, 17, 18, 26}); }

void ErstesWandendeUmschalten(tkvKonstMBManager* k) {
  if (!k) return;
  if (IstWandartigesWerkzeug(wbi::Nummer())) ToggleErstesWandende();
  wbi::Weitergeben(k, 0, true);
}

void ZweitesWandendeUmschalten(tkvKonstMBManager* k) {
  if (!k) return;
  ToggleZweitesWandende();
  wbi::Weitergeben(k, 2, true);
}

void BeideWandendenUmschalten(tkvKonstMBManager* k) {
  if (!k) return;
  const int32_t n = wbi::Nummer();
  bool verschieber = false;
  if (n == 0) {
    // The selection: a running drag turns about the next reference of the element.
    if (k->derVerschieber) {
      wbi::ReferenzpunktWeiter();
      wbi::OeffnungsbezugWeiter();
      verschieber = true;
    }
  } else if (n == 1 || n == 59) {
    if (n == 1 && wbi::Einfuegemodus()) wbi::ReferenzpunktWeiter();
    else ToggleBeideWandenden();
  } else if (wbi::Unter(n, {5, 7, 8, 28, 30, 31, 42, 60, 63, 64, 83, 84})) {
    wbi::ReferenzpunktWeiter();
  } else if (wbi::Unter(n, {3, 17, 18, 32})) {
    if (wbi::Einfuegemodus()) wbi::ReferenzpunktWeiter();
    else ToggleBeideWandenden();
  } else if (wbi::Unter(n, {4, 6, 16, 20, 44})) {
    wbi::OeffnungsbezugWeiter();
  } else if (n == 21) {
    if (wbi::Einfuegemodus()) wbi::ReferenzpunktWeiter();
  } else if (n == 58) {
    if (k->inEinemZyklus() && k->derZyklushandler) k->derZyklushandler->ToggleRefPoint();
  }
  wbi::Weitergeben(k, 1, verschieber);
}
