// What the menus and the property transfer ask of the construction selection.
#include <algorithm>

#include "KonstMBManager.h"
#include "Pickliste.h"
#include "Selektierbares.h"
#include "Selektion.h"

namespace selektionabfragen_intern {

// Type numbers of 2D elements and their groups.
constexpr int32_t kTyp2DElement = 56, kTyp2DGruppe = 58, kTyp2DElementgruppe = 59, kTypGebaeude = 2;

template <class Pruefung> bool Alle(const tKSelektion& s, Pruefung p) {
  for (int32_t i = 0; i < s.nSelektierte(); ++i)
    if (tkvSelektierbares* e = s.SelektiertesNr(i); e && !p(e)) return false;
  return true;
}

template <class Pruefung> bool Eines(const tKSelektion& s, Pruefung p) {
  return !Alle(s, [&](tkvSelektierbares* e) { return !p(e); });
}

void ZaehlenBeginnen(const tKSelektion& s) {
  for (int32_t i = 0; i < s.nSelektierte(); ++i)
    if (tkvSelektierbares* e = s.SelektiertesNr(i)) e->PNVZaehlenInit();
}

tkvInNurEinemGeschossSelektierbares* EinzigesPolygonElement(const tKSelektion& s) {
  return dynamic_cast<tkvInNurEinemGeschossSelektierbares*>(s.dasSelektierteElement());
}

// A frame picker whose corners are both the click point, listing with the click's pick list.
class tKlickPicker : public tElementPickerRahmen {
 public:
  tKlickPicker(tKSelektion* s, const tV2& p) : tElementPickerRahmen(s, p, p, RahmenVollstaendig), derOrt(p) {}
  std::unique_ptr<tPicklisteImpl> PicklisteErzeugen(const tV2&, const VisInfo* sicht, tkvKonstMBManager* m,
                                                    float massstab) override {
    return std::make_unique<tPicklisteImpl>(m, sicht, derOrt, massstab);
  }

 private:
  tV2 derOrt;
};

// Hands the picker's elements to the caller; false when it found none.
bool ListeUebergeben(tkvKonstMBManager* m, tElementPicker& picker, std::vector<tkvSelektierbares*>& liste) {
  liste.clear();
  try {
    liste = picker.ObjekteHolen(m);
  } catch (...) {
    liste.clear();
  }
  return !liste.empty();
}

}  // namespace selektionabfragen_intern

namespace sai = selektionabfragen_intern;

bool tKSelektion::SelektierteSindMehrfachKopierbar() const {
  return sai::Alle(*this, [](tkvSelektierbares* e) { return e->MehrfachKopierbar(); });
}

bool tKSelektion::SelektierteSindGruppierbar() const {
  return sai::Alle(*this, [](tkvSelektierbares* e) {
    const int32_t t = e->TypeInfoID();
    return t == sai::kTyp2DElement || t == sai::kTyp2DElementgruppe || e->Gruppierbar();
  });
}

bool tKSelektion::SelektierteSind2DElemente() const {
  return sai::Alle(*this, [](tkvSelektierbares* e) {
    const int32_t t = e->TypeInfoID();
    return t == sai::kTyp2DGruppe || t == sai::kTyp2DElement || t == sai::kTyp2DElementgruppe;
  });
}

bool tKSelektion::SelektierteSindGruppen() const {
  return sai::Alle(*this, [](tkvSelektierbares* e) { return e->istGruppe(); });
}

bool tKSelektion::PlanTeileNumerischVerschiebbar() const {
  return nSelektierte() >= 2 && PlanTeileNumerischVerschiebbarEX();
}

bool tKSelektion::PlanTeileNumerischVerschiebbarEX() const {
  sai::ZaehlenBeginnen(*this);
  return sai::Eines(*this, [](tkvSelektierbares* e) { return e->alsPlanTeilNumerischVerschiebbar(1); });
}

bool tKSelektion::PlanTeileNumerischRotierbarEX() const {
  sai::ZaehlenBeginnen(*this);
  return sai::Eines(*this, [](tkvSelektierbares* e) {
    return e->alsPlanTeilNumerischRotierbar(1) || e->TypeInfoID() == sai::kTypGebaeude;
  });
}

bool tKSelektion::PolygonpunkteEditierbar() const {
  tkvInNurEinemGeschossSelektierbares* e = sai::EinzigesPolygonElement(*this);
  return e && e->polyPunkteEditierbar();
}

bool tKSelektion::PolygonpunkteLoeschbar() const {
  tkvInNurEinemGeschossSelektierbares* e = sai::EinzigesPolygonElement(*this);
  return e && e->polyPunkteLoeschbar();
}

bool tKSelektion::EigenschaftenUebertragbar() const {
  tkvSelektierbares* e = dasSelektierteElement();
  return e && e->KannAlsQuelleDienen();
}

bool tKSelektion::ElementZumUebertragenMerken() {
  dasKUebertragElement = EigenschaftenUebertragbar() ? dasSelektierteElement() : nullptr;
  return dasKUebertragElement != nullptr;
}

bool tKSelektion::KUSelektiereKlick(tkvKonstMBManager* m, const tV2& p, std::vector<tkvSelektierbares*>& liste) {
  sai::tKlickPicker picker(this, p);
  return sai::ListeUebergeben(m, picker, liste);
}

bool tKSelektion::KUSelektiereRahmen(tkvKonstMBManager* m, const tV2& ecke1, std::vector<tkvSelektierbares*>& liste,
                                     const tV2& ecke2) {
  tElementPickerRahmen picker(this, ecke1, ecke2, RahmenVollstaendig);
  return sai::ListeUebergeben(m, picker, liste);
}

bool tKSelektion::KUSelektierePolygon(tkvKonstMBManager* m, const std::vector<tV2>& polygon,
                                      std::vector<tkvSelektierbares*>& liste) {
  tElementPickerPolygon picker(this, polygon, RahmenVollstaendig);
  return sai::ListeUebergeben(m, picker, liste);
}
