#include "Selektionspolygon.h"

#include "Basispolygon.h"
#include "Pickliste.h"
#include "ResTexte.h"
#include "Selektion.h"
#include "Statustexte.h"
#include "Texte.h"

namespace selektionspolygon_intern {

constexpr int32_t kGelaendeArt = 15;

class tSelektionPolygonZH : public tPolygonZyklushandler {
 public:
  tSelektionPolygonZH(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, tPolygonEmpfaenger empfaenger)
      : tPolygonZyklushandler(m, start, schnitt), derEmpfaenger(std::move(empfaenger)) {
    gesichert = PickFilter[kGelaendeArt];
    PickFilter[kGelaendeArt] = 0;
  }
  ~tSelektionPolygonZH() override { Wiederherstellen(); }

  tSimples2DPolygon* ErzeugePolygon() override { return new tSimples2DPolygon(20, 0x0000FF, 3); }
  void BeendeZyklusIntern(bool, bool) override {
    const bool strg = (GetKeyState(VK_CONTROL) & 0x8000) != 0, shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    std::vector<tV2> punkte;
    if (dasPolygon)
      for (int32_t i = 0; i < dasPolygon->nPunkte(); ++i) punkte.push_back(dasPolygon->Punkte()[i]);
    if (derEmpfaenger) derEmpfaenger(derManager, punkte, shift, strg);
    Wiederherstellen();
  }
  void BrecheZyklusAb() override {
    Wiederherstellen();
    tPolygonZyklushandler::BrecheZyklusAb();
  }
  // The coordinates and whether the polygon will select whole or touched elements: entered from
  // left to right it takes only what it encloses whole, when the kind follows the direction.
  bool xyMausInfo() override {
    if (SelektionRichtungsabhaengig) {
      const int32_t n = dasPolygon ? dasPolygon->nPunkte() : 0;
      bool vollstaendig = true;
      if (n == 1) vollstaendig = dasPolygon->Punkte()[0].x <= derAktuellePunkt.x;
      else if (n > 1) vollstaendig = dasPolygon->Punkte()[0].x <= dasPolygon->Punkte()[1].x;
      RahmenVollstaendig = vollstaendig;
    }
    const bool abhaengig = SelektionRichtungsabhaengig;
    const int32_t text = RahmenVollstaendig ? (abhaengig ? 4715 : 4725) : (abhaengig ? 4718 : 4726);
    KoordinatenInfoZeigen(nullptr, derAktuellePunkt, StrOderLeer(ResText(text)));
    return true;
  }

 private:
  void Wiederherstellen() {
    if (!offen) return;
    PickFilter[kGelaendeArt] = gesichert;
    offen = false;
  }
  tPolygonEmpfaenger derEmpfaenger;
  uint8_t gesichert = 1;
  bool offen = true;
};

}  // namespace selektionspolygon_intern

tkvZyklushandler* SelektionPolygonErzeugen(tkvKonstMBManager* m, const tV2& start, tPolygonEmpfaenger empfaenger) {
  namespace spi = selektionspolygon_intern;
  try {
    return tPolygonZyklushandler::Erzeugen<spi::tSelektionPolygonZH>(m, start, nullptr, std::move(empfaenger));
  } catch (...) {
    return nullptr;
  }
}

tkvZyklushandler* StandardSelektionPolygonErzeugen(tkvKonstMBManager* m, const tV2& start) {
  return SelektionPolygonErzeugen(m, start, [](tkvKonstMBManager* k, const std::vector<tV2>& polygon, bool shift, bool ctrl) {
    if (tKSelektion* s = KSelektion()) s->SelektierePolygon(k, polygon, shift, ctrl);
  });
}
