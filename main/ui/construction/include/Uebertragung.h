// The property transfer: chosen properties of one element (the source) go to any number of
// elements of the same kind (the targets) in one undo step. A transferer per element kind knows
// what its kind can give and how targets are compared; kinds without one make the transfer inert.
// The dialog interface is all the transfer dialog and the transfer tool see of it.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "BPObjekt.h"
#include "Vektoren.h"

class tkvSelektierbares;
class tkvKonstMBManager;

// The transfer options: 168 byte flags (1 = transfer) in their fixed order; the 2D element's
// block starts at 141 ("alles"), then line type, fill style, transparency.
struct tKUebertragOptionen {
  uint8_t Flag[168] = {};
};
constexpr int32_t kUebOpt2DAlles = 141, kUebOpt2DLinientyp = 142, kUebOpt2DFuellstil = 143, kUebOpt2DTransparenz = 144;
// The options the dialog's check boxes set.
tKUebertragOptionen& UebertragOptionen();

class tKUebertrager {
 public:
  explicit tKUebertrager(int32_t typ) : derTyp(typ) {}
  virtual ~tKUebertrager() = default;

  int32_t derTyp;
  tkvSelektierbares* dieQuelle = nullptr;   // not owned
  std::vector<tkvSelektierbares*> dieZiele; // not owned
  bool NurGleicherTyp = false;

  void SetzeQuelle(tkvSelektierbares* e) { dieQuelle = e; }
  // A click's element enters the targets, or leaves them when it was one. The source never does.
  void ZielUmschalten(tkvSelektierbares* e);
  bool IstZiel(tkvSelektierbares* e) const;
  // Whether the target passes the filters (and is therefore changed by a transfer).
  bool Markiert(tkvSelektierbares* ziel);
  // Copies the working options and sets what "alles" implies.
  virtual void DatenUebernehmen(const tKUebertragOptionen& dialog, tKUebertragOptionen& arbeit) = 0;
  virtual bool GleicherTypWieVorlage(tkvSelektierbares* ziel) = 0;
  // Hands the chosen properties of the source to one target, as the target's own undo step.
  virtual bool UebertragenIntern(tkvSelektierbares* ziel, const tKUebertragOptionen& o) = 0;
};

class tKUebertragDialogInterface : public TBPObject {
 public:
  virtual int32_t aktTypeID() = 0;
  virtual void SetzeQuelle(tkvSelektierbares* e) = 0;
  virtual bool SelektiereAnPosition(tkvKonstMBManager* m, const tV2& p) = 0;
  virtual bool PickeAlsQuelle(tkvKonstMBManager* m, const tV2& p, tkvSelektierbares*& e) = 0;
  virtual bool Uebertragen(const tKUebertragOptionen& o) = 0;
  virtual void NurAufGleichenTyp(bool an) = 0;
};

// The transferers by kind: a new source of a kind replaces that kind's transferer.
class tKUebertragManager {
 public:
  // A fresh transferer for the kind; nil for kinds that transfer nothing.
  tKUebertrager* KUebertragerFuer(int32_t typ);

 private:
  std::map<int32_t, std::unique_ptr<tKUebertrager>> dieKUebertraeger;
};
tKUebertragManager& KUebertragManager();

class tKUebertragDialog : public tKUebertragDialogInterface {
 public:
  ~tKUebertragDialog() override;
  tKUebertrager* derUebertrager = nullptr;   // owned by the manager
  tkvSelektierbares* dieQuelle = nullptr;
  int32_t derTyp = 0;

  int32_t aktTypeID() override { return derTyp; }
  void SetzeQuelle(tkvSelektierbares* e) override;
  // Toggles the elements picked at the point as targets; false when none was.
  bool SelektiereAnPosition(tkvKonstMBManager* m, const tV2& p) override;
  // The first element at the point that is not the source and can serve as one.
  bool PickeAlsQuelle(tkvKonstMBManager* m, const tV2& p, tkvSelektierbares*& e) override;
  // True when at least one target changed.
  bool Uebertragen(const tKUebertragOptionen& o) override;
  void NurAufGleichenTyp(bool an) override;
};

// The transfer dialog of the numeric bar as values: on its "Was?" page a click picks the source,
// on "Wohin?" it toggles targets.
class tkvNumUebertragen {
 public:
  tKUebertragDialog dasInterface;
  bool Quellschritt = true;
  // A click in the plan; false (after the error beep) when nothing suitable lies there.
  bool SelektiereAnPosition(tkvKonstMBManager* m, const tV2& p);
  bool JetztUebernehmen() { return dasInterface.Uebertragen(UebertragOptionen()); }
};

// The elements a click at the point hits, in pick order.
std::vector<tkvSelektierbares*> ElementeAnPosition(tkvKonstMBManager* m, const tV2& p);
