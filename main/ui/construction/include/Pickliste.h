// Pick lists and element pickers. A click in the plan rarely hits one element only: a pick list
// collects every element the test accepts, in the order the user gets them, and the picker keeps
// the last list so that repeated clicks at one point step through them. Frame, polygon and type
// lists collect everything in a rectangle, a polygon or of one type. Lists never own elements.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Elementsammlungen.h"
#include "GlobaleMBDaten.h"
#include "Selektierbares.h"
#include "Vektoren.h"

class tkvKonstMBManager;
class tKSelektion;

// The pick filter: 1 where an element's pick kind (0 .. 60) may be selected.
extern uint8_t PickFilter[61];
// The saved copy that tools restricting picking put back (the selection tool restores it).
extern uint8_t PickFilterKopie[61];
// A click hit only elements whose kind the filter excludes.
extern bool NichtSelektierbaresGeklickt;
// The setting "Klicken auf nichtselektierbare anmerken".
extern bool NichtSelektierbaresAnmerken;
// Several elements under one click offer a choice menu (with Ctrl, or always with the second switch).
extern bool MehrfachTrefferMenue;
extern bool MehrfachTrefferMenueOhneStrg;
bool ArtSelektierbar(int32_t art);
// The view as the elements' tests see it: its current storey and its shown storeys.
tAnsichtsKontext AnsichtsKontextVon(const VisInfo* sicht);

class tPicklisteImpl : public tkvPickliste {
 public:
  tPicklisteImpl(tkvKonstMBManager* manager, const VisInfo* sicht, const tV2& p, float massstab);
  ~tPicklisteImpl() override;
  tkvKonstMBManager* derManager = nullptr;
  const VisInfo* dieSicht = nullptr;
  tV2 derKlickpunkt;
  float derMassstab = 1;

  bool Teste(tkvSelektierbares* e) override;
  void SetzeVisInfo(void* info) override { dieSicht = static_cast<const VisInfo*>(info); }
  int32_t Compare(void* a, void* b) override;
  tkvSelektierbares* Element(int32_t i) const { return AtAls<tkvSelektierbares>(i); }

 protected:
  // The click test; frame and polygon lists replace it.
  virtual bool Trifft(tkvSelektierbares* e);
  bool Erlaubt(tkvSelektierbares* e) const;

 private:
  std::vector<std::pair<const void*, int32_t>> dieKandidaten;   // element, index of its first snap candidate
};

class tPicklisteRahmen : public tPicklisteImpl {
 public:
  tPicklisteRahmen(tkvKonstMBManager* manager, const VisInfo* sicht, const tV2& minimum, const tV2& maximum,
                   bool vollstaendig, float massstab);
  tRechteckS derRahmen;
  bool Vollstaendig = true;
  int32_t Compare(void* a, void* b) override;

 protected:
  bool Trifft(tkvSelektierbares* e) override;
  // The kind filter and visibility that frames and polygons share.
  bool Vorpruefen(tkvSelektierbares* e, const tAnsichtsKontext& k) const;
};

class tPicklistePolygon : public tPicklisteRahmen {
 public:
  tPicklistePolygon(tkvKonstMBManager* manager, const VisInfo* sicht, const std::vector<tV2>& polygon,
                    bool vollstaendig, float massstab);
  std::vector<tV2> dasPolygon;

 protected:
  bool Trifft(tkvSelektierbares* e) override;
};

class tPicklisteTypeInfoID : public tPicklisteImpl {
 public:
  tPicklisteTypeInfoID(tkvKonstMBManager* manager, const VisInfo* sicht, int32_t typ, float massstab);
  int32_t derTyp = 0;
  bool Teste(tkvSelektierbares* e) override;
  int32_t Compare(void* a, void* b) override;
};

class tElementPicker : public TBPObject {
 public:
  explicit tElementPicker(tKSelektion* selektion) : meineSelektion(selektion) {}
  ~tElementPicker() override;

  std::unique_ptr<tPicklisteImpl> alteListe;
  int32_t derIndex = -1;
  tKSelektion* meineSelektion = nullptr;

  virtual std::unique_ptr<tPicklisteImpl> PicklisteErzeugen(const tV2& p, const VisInfo* sicht, tkvKonstMBManager* m,
                                                            float massstab);
  void AlteListeverwerfen();
  void Reset() { derIndex = -1; }
  void Ersetze(tkvSelektierbares* alt, tkvSelektierbares* neu);
  tkvSelektierbares* NaechstesElementAn(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p, float massstab,
                                        bool behalten);
  tkvSelektierbares* NaechstesElementAnEX(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p, float massstab,
                                          bool behalten);
  // The whole list of a collecting picker, handed over to the caller.
  std::vector<tkvSelektierbares*> ObjekteHolen(tkvKonstMBManager* m);

 private:
  bool ListeAktualisieren(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p, float massstab);
  void Auswahl(tkvKonstMBManager* m);
};

class tElementPickerRahmen : public tElementPicker {
 public:
  tElementPickerRahmen(tKSelektion* s, const tV2& a, const tV2& b, bool vollstaendig);
  tV2 dasMinimum, dasMaximum;
  bool Vollstaendig = true;
  std::unique_ptr<tPicklisteImpl> PicklisteErzeugen(const tV2& p, const VisInfo* sicht, tkvKonstMBManager* m,
                                                    float massstab) override;
};

class tElementPickerPolygon : public tElementPickerRahmen {
 public:
  tElementPickerPolygon(tKSelektion* s, const std::vector<tV2>& polygon, bool vollstaendig);
  std::vector<tV2> dasPolygon;
  std::unique_ptr<tPicklisteImpl> PicklisteErzeugen(const tV2& p, const VisInfo* sicht, tkvKonstMBManager* m,
                                                    float massstab) override;
};

class tElementPickerTypeInfoID : public tElementPicker {
 public:
  tElementPickerTypeInfoID(tKSelektion* s, int32_t typ) : tElementPicker(s), derTyp(typ) {}
  int32_t derTyp = 0;
  std::unique_ptr<tPicklisteImpl> PicklisteErzeugen(const tV2& p, const VisInfo* sicht, tkvKonstMBManager* m,
                                                    float massstab) override;
};

// Fills a list with the elements of the manager's view: per storey shown, wall by wall the
// wall's segments and the wall, then the rooms.
void PicklisteFuellen(tkvKonstMBManager* m, tkvPickliste& liste);
