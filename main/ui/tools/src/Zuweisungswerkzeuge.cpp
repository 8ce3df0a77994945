// The room colouring and component type tools.
#include "Zuweisungswerkzeuge.h"

#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Werkzeugfabrik.h"

namespace zuweisungswerkzeuge_intern {

// The manager's bit of a pending left click: the click went to the cycle.
constexpr uint16_t kLinksGedrueckt = 16;

template <class Werkzeug>
bool Starten(tkvKonstMBManager* m, const std::function<tkvZyklushandler*()>& erzeugen) {
  if (!m) return false;
  WerkzeugAktivieren([] { return new Werkzeug(); });
  if (m->ZyklusStarten(erzeugen)) return true;
  AktuellesWerkzeugSetzen(nullptr);
  return false;
}

}  // namespace zuweisungswerkzeuge_intern

namespace zwi = zuweisungswerkzeuge_intern;

bool tkvKW_Zuweisen::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_Zuweisen::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (!k || !k->inEinemZyklus()) {
    Fehlerpiep();
    return;
  }
  k->ZyklusLButtonDown(p, shift, ctrl);
  k->Zustand &= static_cast<uint16_t>(~zwi::kLinksGedrueckt);
}

void tkvKW_Zuweisen::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, 0, 0);
}

bool RaumKolZuweisenStarten(tkvKonstMBManager* manager) {
  return zwi::Starten<tkvKW_RaumKolZuweisen>(
      manager, [&]() -> tkvZyklushandler* { return tRaumKolZuweisenZHInterface::Erzeugen(manager); });
}

bool BauteilTypZuweisenStarten(tkvKonstMBManager* manager) {
  return zwi::Starten<tkvKW_BauteilTypZuweisen>(
      manager, [&]() -> tkvZyklushandler* { return tBauteilTypZuweisenZHInterface::Erzeugen(manager); });
}
