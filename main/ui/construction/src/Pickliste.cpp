#include "Pickliste.h"

#include "Planzeichnen.h"
#include "Raum.h"

#include <algorithm>

#include "Fangpunkte.h"
#include "Hilfslinien.h"
#include "Kameras.h"
#include "KonstMBManager.h"
#include "MauerEnde.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Planansicht.h"
#include "Segment.h"
#include "Selektierbares.h"
#include "Selektion.h"
#include "Textelement.h"
#include "Urmauer.h"
#include "Wand.h"

uint8_t PickFilter[61] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
uint8_t PickFilterKopie[61] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
bool NichtSelektierbaresGeklickt = false;
bool NichtSelektierbaresAnmerken = true;
bool MehrfachTrefferMenue = true;
bool MehrfachTrefferMenueOhneStrg = false;

bool ArtSelektierbar(int32_t art) { return art >= 0 && art < 61 && PickFilter[art] != 0; }

tAnsichtsKontext AnsichtsKontextVon(const VisInfo* sicht) {
  tAnsichtsKontext k;
  k.Geschoss = sicht ? sicht->aktG : nullptr;
  k.Geschossfilter = sicht ? sicht->Geschosse : nullptr;
  return k;
}

namespace pickliste_intern {

int32_t Adressvergleich(const void* a, const void* b) {
  return std::less<const void*>()(a, b) ? -1 : (std::less<const void*>()(b, a) ? 1 : 0);
}

bool Taste(int t) { return (GetKeyState(t) & 0x8000) != 0; }

}  // namespace pickliste_intern

namespace pli = pickliste_intern;

// ---- the click list -------------------------------------------------------------------------------

tPicklisteImpl::tPicklisteImpl(tkvKonstMBManager* manager, const VisInfo* sicht, const tV2& p, float massstab)
    : tkvPickliste(false, 10, 20), derManager(manager), dieSicht(sicht), derKlickpunkt(p), derMassstab(massstab) {
  Duplicates = true;
  // The order prefers elements owning a snap candidate at the click: the search runs once here.
  if (teinPaarFangpunkte* s = EinPaarFangpunkte()) {
    tFanginfo info;
    tV2 r, q;
    s->LiefereFangpunkt(kFangPunktAufStrecke, p, sicht, massstab, info, r, q);
    const auto& k = s->Kandidaten();
    for (size_t i = 0; i < k.size(); ++i)
      if (k[i].Element) dieKandidaten.emplace_back(k[i].Element, static_cast<int32_t>(i));
    s->FangpunkteLoeschen();
  }
}

tPicklisteImpl::~tPicklisteImpl() { DeleteAll(); }

bool tPicklisteImpl::Erlaubt(tkvSelektierbares* e) const {
  return !(derManager && derManager->SelektierbarkeitEinschraenken(e));
}

bool tPicklisteImpl::Trifft(tkvSelektierbares* e) {
  if (!Erlaubt(e)) return false;
  const int32_t art = e->PickTypeInfoID();
  const tAnsichtsKontext k = AnsichtsKontextVon(dieSicht);
  auto getroffen = [&] {
    return e->kannSelektiertSeinEX(0, &k) && e->SichtbarEX(0, &k) && e->anKlickOrt(&k, derKlickpunkt, derMassstab);
  };
  if (ArtSelektierbar(art) || !NichtSelektierbaresAnmerken || NichtSelektierbaresGeklickt)
    return (art == 0 || ArtSelektierbar(art)) && getroffen();
  if (getroffen()) NichtSelektierbaresGeklickt = true;
  return false;
}

bool tPicklisteImpl::Teste(tkvSelektierbares* e) {
  if (!e || !Trifft(e)) return false;
  int32_t index = -1;
  for (const auto& [element, i] : dieKandidaten)
    if (element == e) {
      index = i;
      break;
    }
  e->SetzePickInfo(index, 0);
  Insert(e);
  return true;
}

int32_t tPicklisteImpl::Compare(void* a, void* b) {
  auto* x = static_cast<tkvSelektierbares*>(a);
  auto* y = static_cast<tkvSelektierbares*>(b);
  const int32_t fx = x->FangLevel(), fy = y->FangLevel();
  if (fx != fy) return fx > fy ? -1 : 1;
  const int32_t ix = x->PickTeil, iy = y->PickTeil;
  if (ix != iy) {
    if (ix < 0) return 1;
    if (iy < 0) return -1;
    return ix < iy ? -1 : 1;
  }
  const float px = x->pickFlaeche(), py = y->pickFlaeche();
  if (px != py) return px < py ? -1 : 1;
  return 0;
}

// ---- frames, polygons, types ----------------------------------------------------------------------------

tPicklisteRahmen::tPicklisteRahmen(tkvKonstMBManager* manager, const VisInfo* sicht, const tV2& minimum,
                                   const tV2& maximum, bool vollstaendig, float massstab)
    : tPicklisteImpl(manager, sicht, {(minimum.x + maximum.x) / 2, (minimum.y + maximum.y) / 2}, massstab),
      derRahmen{minimum.x, minimum.y, maximum.x, maximum.y},
      Vollstaendig(vollstaendig) {}

int32_t tPicklisteRahmen::Compare(void* a, void* b) { return pli::Adressvergleich(a, b); }

bool tPicklisteRahmen::Vorpruefen(tkvSelektierbares* e, const tAnsichtsKontext& k) const {
  if (!Erlaubt(e)) return false;
  const int32_t art = e->PickTypeInfoID();
  if (art != 0 && !ArtSelektierbar(art)) return false;
  // While a frame selection collects, visibility is the frame's business.
  return (derManager && derManager->RahmenPicken) || e->SichtbarEX(0, &k);
}

bool tPicklisteRahmen::Trifft(tkvSelektierbares* e) {
  const tAnsichtsKontext k = AnsichtsKontextVon(dieSicht);
  if (!Vorpruefen(e, k)) return false;
  if (dieSicht && derManager && !derManager->PickeInAllenGebaeuden) {
    tkvEinGeschoss* g = e->dasGeschoss();
    if (g && dieSicht->aktG && g->dasGebaeude != dieSicht->aktG->dasGebaeude) return false;
  }
  return e->imRahmen(&k, derRahmen, Vollstaendig, 0);
}

tPicklistePolygon::tPicklistePolygon(tkvKonstMBManager* manager, const VisInfo* sicht, const std::vector<tV2>& polygon,
                                     bool vollstaendig, float massstab)
    : tPicklisteRahmen(manager, sicht, {}, {}, vollstaendig, massstab), dasPolygon(polygon) {}

bool tPicklistePolygon::Trifft(tkvSelektierbares* e) {
  const tAnsichtsKontext k = AnsichtsKontextVon(dieSicht);
  if (!Vorpruefen(e, k)) return false;
  const tAuswahlPolygon p{dasPolygon.data(), static_cast<int32_t>(dasPolygon.size())};
  return e->imPolygon(&k, p, Vollstaendig, 0);
}

tPicklisteTypeInfoID::tPicklisteTypeInfoID(tkvKonstMBManager* manager, const VisInfo* sicht, int32_t typ,
                                           float massstab)
    : tPicklisteImpl(manager, sicht, {}, massstab), derTyp(typ) {}

bool tPicklisteTypeInfoID::Teste(tkvSelektierbares* e) {
  if (!e || e->TypeInfoID() != derTyp) return false;
  Insert(e);
  return true;
}

int32_t tPicklisteTypeInfoID::Compare(void* a, void* b) { return pli::Adressvergleich(a, b); }

// ---- filling from the view ------------------------------------------------------------------------------

void PicklisteFuellen(tkvKonstMBManager* m, tkvPickliste& liste) {
  const VisInfo* sicht = m ? m->Sichtinfo() : nullptr;
  std::vector<tkvEinGeschoss*> geschosse;
  tovpGebaeude* gebaeude = sicht && sicht->aktG ? sicht->aktG->dasGebaeude : nullptr;
  if (m && m->PickeInAllenGebaeuden) {
    geschosse = AlleExistierendenGeschosse();
  } else if (m && m->RahmenPicken && gebaeude) {
    for (int32_t i = 0; i < gebaeude->Count(); ++i) geschosse.push_back(gebaeude->Geschoss(i));
  } else if (sicht && sicht->Geschosse) {
    for (int32_t i = 0; i < sicht->Geschosse->Count; ++i) geschosse.push_back(sicht->Geschosse->AtAls<tkvEinGeschoss>(i));
  } else if (sicht && sicht->aktG) {
    geschosse.push_back(sicht->aktG);
  }
  // The cameras lie over the walls in the plan: they are picked before them.
  if (AnzeigeSchalter & kSchalterKameras)
    if (tGlobaleKamerasImpl* kameras = GlobaleKameras())
      for (int32_t i = 0; i < kameras->Count; ++i) liste.Teste(kameras->Kamera(i));
  // The texts lie over the walls too (display switch 32).
  if (AnzeigeSchalter & kSchalterTexte) {
    tkvAlleTexte& texte = GlobaleTexte();
    for (int32_t i = 0; i < texte.Count; ++i)
      if (tkvText* t = texte.Text(i))
        if (std::find(geschosse.begin(), geschosse.end(), t->dasGeschoss()) != geschosse.end()) liste.Teste(t);
  }
  // The helper lines lie over the walls as well (display switch 128).
  if (AnzeigeSchalter & kSchalterHilfslinien) {
    tkvAlleHilfslinien& linien = AlleHilfslinien();
    for (int32_t i = 0; i < linien.Count; ++i)
      if (tkvHilfslinie* l = linien.Linie(i))
        if (std::find(geschosse.begin(), geschosse.end(), l->dasGeschoss()) != geschosse.end()) liste.Teste(l);
  }
  for (tkvEinGeschoss* g : geschosse) {
    tkvMauerliste* l = MauerlisteVon(g);
    if (!l) continue;
    for (int32_t i = 0; i < l->Count; ++i) {
      tkvUrmauer* mauer = l->Mauer(i);
      for (tkvWand* seite : mauer->dieWandseiten)
        if (seite)
          for (int32_t s = 0; s < seite->dieSegmente.Count; ++s) liste.Teste(seite->Segment(s));
      // The ends come after the segments; a click never takes them, a frame or polygon may.
      for (tMauerEndeInterface* ende : mauer->dieEnden)
        if (ende) liste.Teste(ende);
      liste.Teste(mauer);
    }
    if (l->dieWohnung)
      for (int32_t r = 1; r < l->dieWohnung->dieRaeume.Count; ++r) liste.Teste(SelektierbaresVon(l->dieWohnung->Raum(r)));
  }
  // The element kinds kept beside the walls (2D elements and the like) come last.
  for (tkvEinGeschoss* g : geschosse) PlanPickSchichtenBesuchen(g, [&](tkvSelektierbares* e) { liste.Teste(e); });
  if (m) m->FertigRaeumeInPickliste([&](tkvSelektierbares* e) { liste.Teste(e); });
}

// ---- the picker -----------------------------------------------------------------------------------------

tElementPicker::~tElementPicker() = default;

std::unique_ptr<tPicklisteImpl> tElementPicker::PicklisteErzeugen(const tV2& p, const VisInfo* sicht,
                                                                  tkvKonstMBManager* m, float massstab) {
  return std::make_unique<tPicklisteImpl>(m, sicht, p, massstab);
}

void tElementPicker::AlteListeverwerfen() {
  alteListe.reset();
  derIndex = -1;
}

void tElementPicker::Ersetze(tkvSelektierbares* alt, tkvSelektierbares* neu) {
  if (!alteListe) return;
  for (int32_t i = 0; i < alteListe->Count; ++i)
    if (alteListe->At(i) == alt) alteListe->Items[i] = neu;
}

bool tElementPicker::ListeAktualisieren(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p, float massstab) {
  auto neu = [&] {
    std::unique_ptr<tPicklisteImpl> l = PicklisteErzeugen(p, sicht, m, massstab);
    PicklisteFuellen(m, *l);
    return l;
  };
  auto uebernehmen = [&](std::unique_ptr<tPicklisteImpl> l) {
    if (l->Count > 0) {
      alteListe = std::move(l);
      derIndex = 0;
    } else {
      AlteListeverwerfen();
    }
  };
  if (!alteListe) {
    uebernehmen(neu());
    return true;
  }
  if (alteListe->derKlickpunkt.x == p.x && alteListe->derKlickpunkt.y == p.y) {
    derIndex = alteListe->Count > 0 ? (derIndex + 1) % alteListe->Count : -1;
    return true;
  }
  std::unique_ptr<tPicklisteImpl> l = neu();
  bool anders = l->dasSchnittfenster != alteListe->dasSchnittfenster || l->Count != alteListe->Count;
  for (int32_t i = 0; !anders && i < l->Count; ++i)
    anders = l->At(i) != alteListe->At(i) || !l->Element(i)->DurchPickenUnveraendert();
  if (anders) {
    uebernehmen(std::move(l));
  } else {
    alteListe->derKlickpunkt = p;
    derIndex = alteListe->Count > 0 ? (derIndex + 1) % alteListe->Count : -1;
  }
  return true;
}

tkvSelektierbares* tElementPicker::NaechstesElementAnEX(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p,
                                                        float massstab, bool behalten) {
  if (behalten && meineSelektion) {
    if (tkvSelektierbares* e = meineSelektion->dasSelektierteElement()) {
      tPicklisteImpl probe(m, sicht, p, massstab);
      if (probe.Teste(e)) {
        if (alteListe && alteListe->Count > 0) derIndex = (derIndex - 1 + alteListe->Count) % alteListe->Count;
        return e;
      }
    }
  }
  ListeAktualisieren(m, sicht, p, massstab);
  if (derIndex < 0 || !alteListe) return nullptr;
  return alteListe->Element(derIndex);
}

void tElementPicker::Auswahl(tkvKonstMBManager* m) {
  if (!alteListe) return;
  HMENU menue = CreatePopupMenu();
  if (!menue) return;
  AppendMenuA(menue, MF_STRING | MF_DISABLED, 0, "Selektion");
  AppendMenuA(menue, MF_SEPARATOR, 0, nullptr);
  for (int32_t i = 0; i < alteListe->Count; ++i) {
    char text[64];
    wsprintfA(text, "%d: Element %d", i + 1, alteListe->Element(i)->TypeInfoID());
    AppendMenuA(menue, MF_STRING, static_cast<UINT_PTR>(i + 1), text);
  }
  POINT c{};
  GetCursorPos(&c);
  HWND w = static_cast<HWND>(m->hWindow());
  const int wahl = w ? TrackPopupMenu(menue, TPM_RETURNCMD | TPM_NONOTIFY, c.x, c.y, 0, w, nullptr) : 0;
  DestroyMenu(menue);
  derIndex = wahl > 0 ? wahl - 1 : -1;
  m->DoppelklickGewaehlt = wahl > 0 && pli::Taste(VK_CONTROL);
  m->Zustand &= static_cast<uint16_t>(~kMBLinks);
}

tkvSelektierbares* tElementPicker::NaechstesElementAn(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p,
                                                      float massstab, bool behalten) {
  tkvSelektierbares* e = NaechstesElementAnEX(m, sicht, p, massstab, behalten);
  if (!alteListe || derIndex < 0) return e;
  m->MenueGezeigt = false;
  int32_t waehlbar = 0;
  for (int32_t i = 0; i < alteListe->Count; ++i)
    if (ArtSelektierbar(alteListe->Element(i)->PickTypeInfoID())) ++waehlbar;
  if (waehlbar > 0) NichtSelektierbaresGeklickt = false;
  if (waehlbar > 1 && MehrfachTrefferMenue) {
    const bool strg = pli::Taste(VK_CONTROL), shift = pli::Taste(VK_SHIFT);
    if (strg && shift) {
      if (Frage("Sollen alle darunterliegenden Elemente gelöscht werden?")) {
        std::vector<tkvSelektierbares*> alle;
        for (int32_t i = 0; i < alteListe->Count; ++i) alle.push_back(alteListe->Element(i));
        AlteListeverwerfen();
        for (tkvSelektierbares* x : alle) {
          bool freigeben = false;
          x->AllgemeinLoeschenIntern(freigeben);
        }
        derIndex = -1;
        m->DoppelklickWartet = false;
      }
    } else if (strg || MehrfachTrefferMenueOhneStrg) {
      if (m->PickenLaeuft) {
        derIndex = -1;
        m->DoppelklickWartet = false;
      } else {
        m->MenueGezeigt = true;
        Auswahl(m);
      }
    }
  }
  if (derIndex < 0 || !alteListe) return nullptr;
  NichtSelektierbaresGeklickt = false;
  return alteListe->Element(derIndex);
}

std::vector<tkvSelektierbares*> tElementPicker::ObjekteHolen(tkvKonstMBManager* m) {
  std::vector<tkvSelektierbares*> liste;
  std::unique_ptr<tPicklisteImpl> l = PicklisteErzeugen({}, m ? m->Sichtinfo() : nullptr, m, m ? m->InverserMassstab() : 1);
  PicklisteFuellen(m, *l);
  for (int32_t i = 0; i < l->Count; ++i) liste.push_back(l->Element(i));
  return liste;
}

tElementPickerRahmen::tElementPickerRahmen(tKSelektion* s, const tV2& a, const tV2& b, bool vollstaendig)
    : tElementPicker(s),
      dasMinimum{std::min(a.x, b.x), std::min(a.y, b.y)},
      dasMaximum{std::max(a.x, b.x), std::max(a.y, b.y)},
      Vollstaendig(vollstaendig) {}

std::unique_ptr<tPicklisteImpl> tElementPickerRahmen::PicklisteErzeugen(const tV2&, const VisInfo* sicht,
                                                                        tkvKonstMBManager* m, float massstab) {
  return std::make_unique<tPicklisteRahmen>(m, sicht, dasMinimum, dasMaximum, Vollstaendig, massstab);
}

tElementPickerPolygon::tElementPickerPolygon(tKSelektion* s, const std::vector<tV2>& polygon, bool vollstaendig)
    : tElementPickerRahmen(s, {}, {}, vollstaendig), dasPolygon(polygon) {
  if (polygon.empty()) return;
  dasMinimum = dasMaximum = polygon.front();
  for (const tV2& p : polygon) {
    dasMinimum = {std::min(dasMinimum.x, p.x), std::min(dasMinimum.y, p.y)};
    dasMaximum = {std::max(dasMaximum.x, p.x), std::max(dasMaximum.y, p.y)};
  }
}

std::unique_ptr<tPicklisteImpl> tElementPickerPolygon::PicklisteErzeugen(const tV2&, const VisInfo* sicht,
                                                                         tkvKonstMBManager* m, float massstab) {
  return std::make_unique<tPicklistePolygon>(m, sicht, dasPolygon, Vollstaendig, massstab);
}

std::unique_ptr<tPicklisteImpl> tElementPickerTypeInfoID::PicklisteErzeugen(const tV2&, const VisInfo* sicht,
                                                                            tkvKonstMBManager* m, float massstab) {
  return std::make_unique<tPicklisteTypeInfoID>(m, sicht, derTyp, massstab);
}
