// Automatic wall dimensions: one element per wall that owns chains of linear dimensions along the
// wall's outside faces and builds them anew from its settings whenever asked. From the wall
// outwards: the openings chain (along the face, stopping wherever something meets it at a right
// angle), the inner chain (along a line just inside the wall, stopping where inner walls meet it)
// and the outer chain (the whole straight run of the face).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Bemassung.h"
#include "Elementsammlungen.h"
#include "Selektierbares.h"

class tkvUrmauer;
class tkvSegment;
class tkvAutoWandMass;
class tovpGebaeude;

// The block of a building's automatic wall dimensions in the project file, and its records:
// 0 size 304 | 4 0 | 8 storey (byte and Longint) | 13 the wall's id | 17 display settings (22) |
// 39 chain settings (197) | 236 text properties (68). Records of 236 bytes end before the text
// properties.
constexpr uint32_t kArtWandmasse = 0x8F0000;
constexpr int32_t WandmassRecordGroesse = 304;
constexpr int32_t WandmassRecordAltGroesse = 236;

// The 197-byte settings record of dimension chains; the fields the wall chains read are named,
// the rest is carried as it was set.
struct tMasskettenProps {
  bool Verwenden = true;           // 0: the chains are built at all
  uint8_t Roh[197] = {};           // the record as stored; the named fields below win
  float AbstandGesamt = 0.5f;      // 171: gap after the outer chain
  bool AussenZeigen = true;        // 175
  float AbstandAussen = 0.5f;      // 176: gap between inner and outer chain
  bool InnenZeigen = true;         // 180
  float AbstandInnen = 0.5f;       // 181: gap between openings and inner chain
  bool OeffnungenZeigen = true;    // 185
  float AbstandZurWand = 1.0f;     // 191: from the face to the innermost chain
  bool Massstaeblich = true;       // 196: the distances are model lengths, else sheet centimetres
};
constexpr int32_t MasskettenPropsGroesse = 197;
void MasskettenPropsSchreiben(const tMasskettenProps& p, uint8_t* ziel);
void MasskettenPropsLesen(const uint8_t* quelle, tMasskettenProps& p);
// The settings new wall dimensions take, and the inner chain's offset beyond the wall.
tMasskettenProps& WandmassVorgaben();
float& VersatzInnenmass();

// The dimension settings dialog in its wall form, modal: 1 for OK. It edits the chain settings
// handed to it and the element's display and text settings, and may ask for the dissolution
// (aufloesenAngefordert). The dialog library installs it; without one a new dimension is kept
// with the settings it was made with, and an existing one cannot be edited.
using tWandmassDialog = std::function<int32_t(tkvAutoWandMass& mass, tMasskettenProps& einstellungen)>;
void WandmassDialogSetzen(tWandmassDialog dialog);
const tWandmassDialog& WandmassDialog();

// A member of a chain: a linear dimension that knows its chain (1 outer, 2 inner, 3 openings).
class tkvWandBemassung : public tkvBemassung {
 public:
  tkvWandBemassung(tkvAutoWandMass* kette, const tMassEcke& e0, const tMassEcke& e1, const tV2& p0, const tV2& p1,
                   const tMLInfo& ml, const tMassProps& props, uint8_t kettenart);
  tkvAutoWandMass* meinAutoWandMass;
  uint8_t dieKettenart;
};

class tkvAutoWandMass : public tkvInNurEinemGeschossSelektierbares {
 public:
  tkvAutoWandMass(tkvUrmauer* wand, const tMasskettenProps& ketten, const tMassProps& props);
  ~tkvAutoWandMass() override;

  tkvUrmauer* meineWand;
  std::vector<tkvWandBemassung*> dieMasse;   // owned
  tMassProps dieMassProps;
  tMasskettenProps dieKettenProps;
  tTextProps dieTextProps;
  bool aufloesenAngefordert = false;   // set by the settings dialog, taken when it ends with OK

  int32_t TypeInfoID() override { return 0; }
  int32_t PickTypeInfoID() override { return MassTypeInfo; }
  int32_t UndoResID() override { return 4925; }
  bool AllgemeinLoeschenIntern(bool& flag) override;
  void Selektiere(bool an, int32_t x) override;
  void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
  bool DBLCLKIntern() override;
  int32_t nBytesZumSpeichern() override { return WandmassRecordGroesse; }
  bool inSpeicherSchreiben(tSpeicherCursor& c) override;
  // Reads one record (304 bytes, or 236 without text properties) and makes the element for the
  // wall it names in the building; nil with the reason when the record is damaged or its storey
  // or wall is unknown. The cursor moves past the stored record. Nothing is built yet.
  static tkvAutoWandMass* CreateAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler);

  // Builds every chain (nothing when the settings say not to use them).
  void ErzeugeMasseFuerWand();
  // Frees every member and takes the element out of the collection (not freed).
  void AllesLoeschen();
  // Builds anew and enters the collection again.
  void AllesNeu();
  void BerechneEcken();
  // Moves the members whose chain kind is at most the selector (all for 3, none for 0): the
  // settings dialog moves the chains while a distance is edited.
  void Verschiebe(const tV2& d, uint8_t selektor);
  // Moves every member and adapts the first distance by how far the chains went outward (with
  // undo: one step of kind 2).
  void VerschiebeFrei(const tV2& d, bool mitUndo);
  // Hands every member over to the linear dimensions as a free dimension and leaves the
  // collection; the element itself stays until the project is closed (undo steps refer to it).
  void Aufloesen();
  // The element's settings in one piece: the undo steps of moves and edits keep them.
  struct tZustand {
    tMasskettenProps Ketten;
    tMassProps Props;
    tTextProps Text;
  };
  tZustand Zustand() const { return {dieKettenProps, dieMassProps, dieTextProps}; }
  void ZustandSetzen(const tZustand& z);
  // The straight outside run of the face (0 or 2): false when neither end segment is outside.
  bool HoleSegmente(int32_t seite, tkvSegment*& erstes, tkvSegment*& letztes);
  // A distance of the settings as a model length.
  float Modellaenge(float wert) const;

 private:
  void ErzeugeFensterMasse(tkvSegment* erstes, tkvSegment* letztes, float& d);
  void ErzeugeInnenMasse(tkvSegment* erstes, tkvSegment* letztes, float& d);
  void ErzeugeAussenMasse(tkvSegment* erstes, tkvSegment* letztes, float& d);
  // The members between every cut of the measuring line a-b; the line lies at d outside.
  void ErzeugeKettenmasse(const std::vector<tV2>& schnitte, tkvSegment* erstes, tkvSegment* letztes, uint8_t art,
                          float d, const tV2& n, const tV2& a, const tV2& b);
  tV2 Innennormale(const tkvSegment* s) const;
};

// The straight outside run of the wall's face (0 or 2): its first and last segment; false when
// neither end segment of the face lies outside.
bool WandSegmentlauf(const tkvUrmauer* wand, int32_t seite, tkvSegment*& erstes, tkvSegment*& letztes);

// The project's automatic wall dimensions: they own their elements.
class tkvAlleWandMasse : public tGlobaleSammlung {
 public:
  tkvAlleWandMasse();
  ~tkvAlleWandMasse() override { FreeAll(); }
  tMelderang Melderang() const override { return tMelderang::Wandmasse; }
  tkvAutoWandMass* Element(int32_t i) const { return AtAls<tkvAutoWandMass>(i); }

  // The block of the building's elements (all for nil): empty when the collection holds none at
  // all, the 12-byte header alone when none is the building's.
  bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
  // Reads a block into the collection and builds the read elements' chains; an element whose
  // storey or wall is gone is left out and the result is false.
  bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
  // The elements of a copied storey go to the walls of the copy that lie where theirs lie.
  bool KopiereGeschoss(tkvEinGeschoss* ziel, tkvEinGeschoss* quelle) override;
  void LoescheElementAt(int32_t index, bool mitUndo) override;

  // Settings for every element, first to last, each rebuilt.
  void LiniendatenNeu(const tLinienstil stile[3], const float strichgroessen[4]);
  void TextPropsNeu(const tTextProps& t);
  // The 26 settings bytes from offset 169: the five distances are taken, the flags kept.
  void AbstaendeNeu(const uint8_t* ab169);
  void NeuBerechnen(bool anwenden, const tMasskettenProps& p);
  // The members' bindings marked valid or not, in the storey (every storey for nil).
  void MasseGueltigMachen(tkvEinGeschoss* geschoss, uint8_t wert);
  // Every member's dimension line laid anew from its own record: the plan scale changed.
  void BemassungAnpassen();
};
tkvAlleWandMasse& AlleWandMasse();
// The wall's automatic dimensioning, nil when it has none.
tkvAutoWandMass* AutoWandMassVon(const tkvUrmauer* wand);
// Frees every automatic wall dimension, dissolved ones included (the model is cleared).
void AlleWandMasseFreigeben();
