#include "Uebertragung.h"

#include <algorithm>
#include <cstring>

#include "Elemente2D.h"
#include "KonstMBManager.h"
#include "Pickliste.h"
#include "Selektierbares.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace uebertragung_intern {

constexpr const char* kUndoUebertragen = "Eigenschaften \xFC" "bertragen";

tKUebertragOptionen g_optionen;

// The 2D elements: line type, fill style and transparency of their display record.
class tKUebertragerElement2D : public tKUebertrager {
 public:
  tKUebertragerElement2D() : tKUebertrager(Element2DTypeInfo) {}

  void DatenUebernehmen(const tKUebertragOptionen& dialog, tKUebertragOptionen& arbeit) override {
    arbeit = dialog;
    if (arbeit.Flag[kUebOpt2DAlles])
      arbeit.Flag[kUebOpt2DLinientyp] = arbeit.Flag[kUebOpt2DFuellstil] = arbeit.Flag[kUebOpt2DTransparenz] = 1;
  }
  bool GleicherTypWieVorlage(tkvSelektierbares* ziel) override {
    auto* q = dynamic_cast<tkvElement2D*>(dieQuelle);
    auto* z = dynamic_cast<tkvElement2D*>(ziel);
    return q && z && q->Elementtyp == z->Elementtyp && q->Eigenschaften.Werkzeugmarke == z->Eigenschaften.Werkzeugmarke;
  }
  bool UebertragenIntern(tkvSelektierbares* ziel, const tKUebertragOptionen& o) override {
    auto* q = dynamic_cast<tkvElement2D*>(dieQuelle);
    auto* z = dynamic_cast<tkvElement2D*>(ziel);
    if (!q || !z) return false;
    const tElement2DEigenschaften& a = q->Eigenschaften;
    const bool mitUndo = z->UndoschrittBeginnen(3);
    tElement2DEigenschaften& b = z->Eigenschaften;
    if (o.Flag[kUebOpt2DLinientyp]) {
      b.Stil = a.Stil;
      b.Dicke = a.Dicke;
      std::memcpy(b.Farbe, a.Farbe, sizeof b.Farbe);
    }
    if (o.Flag[kUebOpt2DFuellstil]) {
      b.Style = a.Style, b.HatchStyle = a.HatchStyle, b.FillColor = a.FillColor;
      b.BkMode = a.BkMode, b.BkColor = a.BkColor, b.Fuellmuster = a.Fuellmuster;
      std::memcpy(b.HatchID, a.HatchID, sizeof b.HatchID);
      std::memcpy(b.Fuellfarbe, a.Fuellfarbe, sizeof b.Fuellfarbe);
    }
    if (o.Flag[kUebOpt2DTransparenz]) b.Transparenz = a.Transparenz, b.Alpha = a.Alpha;
    if (mitUndo) z->UndoschrittBeenden(true);
    z->SelbstInvalidieren();
    return true;
  }
};

}  // namespace uebertragung_intern

namespace ubi = uebertragung_intern;

tKUebertragOptionen& UebertragOptionen() { return ubi::g_optionen; }

std::vector<tkvSelektierbares*> ElementeAnPosition(tkvKonstMBManager* m, const tV2& p) {
  std::vector<tkvSelektierbares*> elemente;
  if (!m) return elemente;
  tPicklisteImpl liste(m, m->Sichtinfo(), p, m->InverserMassstab());
  PicklisteFuellen(m, liste);
  for (int32_t i = 0; i < liste.Count; ++i) elemente.push_back(liste.Element(i));
  return elemente;
}

// ---- transferers --------------------------------------------------------------------------------

bool tKUebertrager::IstZiel(tkvSelektierbares* e) const {
  return std::find(dieZiele.begin(), dieZiele.end(), e) != dieZiele.end();
}

void tKUebertrager::ZielUmschalten(tkvSelektierbares* e) {
  if (!e || e == dieQuelle) return;
  auto it = std::find(dieZiele.begin(), dieZiele.end(), e);
  if (it != dieZiele.end()) dieZiele.erase(it);
  else dieZiele.push_back(e);
  e->SelbstInvalidieren();
}

bool tKUebertrager::Markiert(tkvSelektierbares* ziel) { return !NurGleicherTyp || GleicherTypWieVorlage(ziel); }

tKUebertrager* tKUebertragManager::KUebertragerFuer(int32_t typ) {
  dieKUebertraeger.erase(typ);
  std::unique_ptr<tKUebertrager> neu;
  if (typ == Element2DTypeInfo) neu = std::make_unique<ubi::tKUebertragerElement2D>();
  if (!neu) return nullptr;
  tKUebertrager* t = neu.get();
  dieKUebertraeger[typ] = std::move(neu);
  return t;
}

tKUebertragManager& KUebertragManager() {
  static tKUebertragManager m;
  return m;
}

// ---- the dialog interface ------------------------------------------------------------------------

tKUebertragDialog::~tKUebertragDialog() { SetzeQuelle(nullptr); }

void tKUebertragDialog::SetzeQuelle(tkvSelektierbares* e) {
  if (e == dieQuelle) return;
  const int32_t typ = e ? e->TypeInfoID() : 0;
  if (typ != derTyp || !derUebertrager) {
    if (derUebertrager) {
      for (tkvSelektierbares* z : derUebertrager->dieZiele) z->SelbstInvalidieren();
      derUebertrager->SetzeQuelle(nullptr);
    }
    derUebertrager = typ ? KUebertragManager().KUebertragerFuer(typ) : nullptr;
    derTyp = typ;
  }
  dieQuelle = e;
  // A new source of the same kind keeps the targets collected so far.
  if (derUebertrager) {
    derUebertrager->SetzeQuelle(e);
    auto& z = derUebertrager->dieZiele;
    z.erase(std::remove(z.begin(), z.end(), e), z.end());
  }
}

bool tKUebertragDialog::SelektiereAnPosition(tkvKonstMBManager* m, const tV2& p) {
  if (!derUebertrager) return false;
  bool getroffen = false;
  for (tkvSelektierbares* e : ElementeAnPosition(m, p)) {
    if (e->TypeInfoID() != derTyp || e == dieQuelle) continue;
    derUebertrager->ZielUmschalten(e);
    getroffen = true;
  }
  return getroffen;
}

bool tKUebertragDialog::PickeAlsQuelle(tkvKonstMBManager* m, const tV2& p, tkvSelektierbares*& e) {
  e = nullptr;
  for (tkvSelektierbares* k : ElementeAnPosition(m, p)) {
    if (k == dieQuelle) continue;
    e = k;
    return true;
  }
  return false;
}

void tKUebertragDialog::NurAufGleichenTyp(bool an) {
  if (derUebertrager) derUebertrager->NurGleicherTyp = an;
}

bool tKUebertragDialog::Uebertragen(const tKUebertragOptionen& o) {
  if (!derUebertrager || !dieQuelle) return false;
  tKUebertragOptionen arbeit;
  derUebertrager->DatenUebernehmen(o, arbeit);
  bool geaendert = false;
  // A target that fails midway takes back what the targets before it took over: the transfer
  // is one step, whole or not at all.
  const bool ok = AenderungMitUndoRueckfall(ubi::kUndoUebertragen, [&] {
    tUndoObjekt* schritt = nullptr;
    for (tkvSelektierbares* z : derUebertrager->dieZiele) {
      if (z == dieQuelle || !derUebertrager->Markiert(z)) continue;
      if (!schritt) {
        try {
          schritt = new tUndoNurBenennen(0, 0, ubi::kUndoUebertragen);
          UndoschrittDefinieren(schritt);
        } catch (const tStillerAbbruch&) {
          schritt = nullptr;   // recording is locked: the change goes in bare
        }
      }
      geaendert = derUebertrager->UebertragenIntern(z, arbeit) || geaendert;
    }
    if (schritt) UndoschrittBeenden(schritt, geaendert);
  });
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return ok && geaendert;
}

bool tkvNumUebertragen::SelektiereAnPosition(tkvKonstMBManager* m, const tV2& p) {
  if (!Quellschritt) return dasInterface.SelektiereAnPosition(m, p);
  tkvSelektierbares* e = nullptr;
  if (!dasInterface.PickeAlsQuelle(m, p, e)) return false;
  dasInterface.SetzeQuelle(e);
  return true;
}
