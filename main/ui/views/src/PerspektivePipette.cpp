// The pipette of the perspective view: it takes the texture and the material of a surface of
// the scene and then applies them to others.
#include "Perspektive.h"

#include "Hilfe.h"
#include "Objektpicken.h"
#include "Oberflaechenhilfen.h"
#include "Programmzustand.h"
#include "ResTexte.h"
#include "Selektierbares.h"
#include "Textur.h"
#include "Texturmanager.h"
#include "VerallgemeinertesObjekt.h"
#include "kvobj.h"

namespace perspektivepipette_intern {

constexpr int32_t kTextNehmen = 19636, kTextGeben = 19637;

POINT Punkt(const TMessage& msg) {
  return {static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
}

// The program's texture whose engine texture the surface shows; nil for one it does not know.
tTextur* TexturZuHandle(const kvtextyp* handle) {
  tkvTexturManager* m = derTexturManager();
  if (!handle || !m || !m->Texturen) return nullptr;
  for (int32_t i = 0; i < m->Texturen->Count; ++i)
    if (tTextur* t = m->Texturen->Textur(i); t && t->dasTEXHandle() == handle) return t;
  return nullptr;
}

// The hit face's material as its engine object holds it.
bool MaterialDerFlaeche(const tFlaechenpick& pick, matTyp& m) {
  const kvobjtyp* o = pick.Instanz ? pick.Instanz->obj : nullptr;
  if (!o || !o->mats || pick.Material >= o->matCnt) return false;
  m = o->mats[pick.Material];
  return true;
}

// The surface record of the element whose face was hit (or that owns the hit object); the
// defaults when it keeps none. Elements that tag their faces show one surface per tag.
tOberflaechenDaten FlaecheDesElements(tkvSelektierbares* element) {
  tOberflaechenDaten f;
  uint8_t satz[kOberflaecheGroesse] = {};
  int32_t nummer = 1;
  if (element && element->GetTexturPropsEx(&nummer, satz)) OberflaecheDekodieren(satz, f);
  return f;
}

}  // namespace perspektivepipette_intern

bool tkvMBManager::Pipettetest(POINT p, bool anwenden, tPipettentreffer& t, tFlaechenpick& pick) {
  using namespace perspektivepipette_intern;
  t = {};
  PipetteInitialisieren();
  if (!PickeTextur(p, !anwenden, pick)) return false;
  const uint8_t modus = PipettenModus();
  t.MitTextur = pick.Textur && modus != kPipetteMaterial;
  t.MitMaterial = modus != kPipetteTextur;
  if (!t.MitTextur && !t.MitMaterial) return false;
  const bool gefunden = pick.Art == kPickartFlaeche || pick.Art == kPickartObjekt;
  MaterialDerFlaeche(pick, t.Material);
  if (gefunden && !anwenden) t.Flaeche = FlaecheDesElements(pick.Element);
  if (anwenden || !t.MitTextur || !gefunden) return gefunden;
  // A texture the program does not know cannot be handed on.
  t.Textur = TexturZuHandle(pick.Textur);
  return t.Textur != nullptr;
}

void tkvMBManager::PipetteMouseMove(TMessage& msg, bool anwenden) {
  using namespace perspektivepipette_intern;
  tPipettentreffer t;
  tFlaechenpick pick;
  const bool gefunden = Pipettetest(Punkt(msg), true, t, pick);
  if (gefunden && !anwenden) PipetteUebertragen = false;
  PipettenCursor(anwenden, gefunden);
  HilfeKurzinfoZeigen(ResText(anwenden ? kTextGeben : kTextNehmen));
}

void tkvMBManager::PipetteLButtonDown(TMessage& msg, bool anwenden) {
  using namespace perspektivepipette_intern;
  // Applying drops the taken texture and material onto the surface under the click; this view
  // does not drop onto surfaces yet, so an applying click changes nothing.
  if (anwenden) return;
  PipetteUebertragen = false;
  tPipettentreffer t;
  tFlaechenpick pick;
  if (!Pipettetest(Punkt(msg), false, t, pick)) {
    Fehlerton();
    return;
  }
  PipetteSetzen(t.Material, t.Textur, t.Flaeche);
  ViewEingabe().Mausmodus = 4;
  if (HauptfensterDienste()) HauptfensterDienste()->PipettenknoepfeDruecken();
}
