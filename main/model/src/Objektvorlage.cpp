// 3D object templates: construction through a loader, the instances' registration and what
// happens when the last one goes, and the texture lists instances are made with.
#include "Objektvorlage.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "BasisIObjekt.h"
#include "Objektinstanz.h"
#include "Objektmanager.h"
#include "Texte.h"
#include "Textur.h"
#include "Texturmanager.h"

namespace {
constexpr uint32_t FlagTexturen = 2;

tObjektladerImpl* Impl(tObjektlader* l) { return static_cast<tObjektladerImpl*>(l); }
}  // namespace

tObjektvorlage::tObjektvorlage(tObjektmanager* manager, tObjektlader* lader, uint8_t freigabeart)
    : tObjektMitEindeutigerID(25), derManager(manager), derLader(lader), Freigabeart(freigabeart) {}

void tObjektvorlage::Aufbauen(int32_t kapazitaet) {
  dieInstanzen = new TCollection(true, kapazitaet < 1 ? 1 : kapazitaet, 1);
}

tObjektvorlage* tObjektvorlage::CreateAusInfo(tObjektmanager* manager, tObjektlader* lader, int32_t kapazitaet,
                                              uint8_t freigabeart) {
  if (!lader || !lader->ReadObjInfo()) throw tVorlagenfehler{};
  auto* v = new tObjektvorlage(manager, lader, freigabeart);
  v->Aufbauen(kapazitaet);
  if (manager) manager->VorlageEinfuegen(v);
  v->TexturenInitialisieren();
  return v;
}

tObjektvorlage* tObjektvorlage::CreateGeladen(tObjektmanager* manager, tObjektlader* lader, int32_t kapazitaet,
                                              uint8_t freigabeart, int32_t komponenten) {
  if (!lader || !lader->LoadObj(true)) throw tVorlagenfehler{};
  auto* v = new tObjektvorlage(manager, lader, freigabeart);
  v->Aufbauen(kapazitaet);
  v->KomponentenLaden(komponenten ? komponenten : KomponenteGeometrie);
  if (manager) manager->VorlageEinfuegen(v);
  v->TexturenInitialisieren();
  return v;
}

tObjektvorlage* tObjektvorlage::CreateAusDateiInfo(tObjektmanager* manager, int32_t kapazitaet, uint8_t freigabeart,
                                                   const char* relativerName, const char* dateiname) {
  tObjektlader* lader = tObjektlader::AusDatei(dateiname, relativerName);
  try {
    return CreateAusInfo(manager, lader, kapazitaet, freigabeart);
  } catch (...) {
    delete lader;
    throw;
  }
}

tObjektvorlage* tObjektvorlage::CreateAusDatei(tObjektmanager* manager, int32_t kapazitaet, uint8_t freigabeart,
                                               int32_t komponenten, const char* relativerName, const char* dateiname) {
  tObjektlader* lader = tObjektlader::AusDatei(dateiname, relativerName);
  try {
    return CreateGeladen(manager, lader, kapazitaet, freigabeart, komponenten);
  } catch (...) {
    delete lader;
    throw;
  }
}

tObjektvorlage::~tObjektvorlage() {
  if (dieInstanzen) {
    for (int32_t i = 0; i < dieInstanzen->Count; ++i)
      if (auto* b = Instanz(i)) b->dieVorlage = nullptr;
    delete dieInstanzen;
    dieInstanzen = nullptr;
  }
  std::free(dieTexturnamen);
  dieTexturnamen = nullptr;
  delete derLader;
  derLader = nullptr;
}

const kvobjfileinfotyp& tObjektvorlage::dasGPLInfo() const { return Impl(derLader)->dasGPLInfo; }
uint32_t tObjektvorlage::GPLWort(int32_t offset) const { return Impl(derLader)->GPLWort(offset); }
float tObjektvorlage::GPLFloat(int32_t offset) const { return Impl(derLader)->GPLFloat(offset); }
kvobjtyp* tObjektvorlage::dasHandle() const { return Impl(derLader)->dasHandle; }
const char* tObjektvorlage::derDateiname() const { return Impl(derLader)->derDateiname; }
const char* tObjektvorlage::derRelativePfad() const { return Impl(derLader)->derRelativePfad; }
const char* tObjektvorlage::derSpeicherDateiname() const { return Impl(derLader)->derSpeicherDateiname; }
const char* tObjektvorlage::dieBeschreibung() const { return Impl(derLader)->dieBeschreibung; }
uint32_t tObjektvorlage::BytesUsed() const { return Impl(derLader)->BytesUsed; }

tBasisIObjekt* tObjektvorlage::Instanz(int32_t i) const {
  return dieInstanzen ? static_cast<tBasisIObjekt*>(static_cast<TBPObject*>(dieInstanzen->At(i))) : nullptr;
}

int32_t tObjektvorlage::nInstanzenMitBesitzer() const {
  int32_t n = 0;
  for (int32_t i = 0; i < nInstanzen(); ++i)
    if (Instanz(i) && Instanz(i)->derBesitzer) ++n;
  return n;
}

tObjektinstanz* tObjektvorlage::nteInstanzMitBesitzer(int32_t n) const {
  for (int32_t i = 0; i < nInstanzen(); ++i) {
    tBasisIObjekt* b = Instanz(i);
    if (b && b->derBesitzer && n-- == 0) return b->derBesitzer;
  }
  return nullptr;
}

void tObjektvorlage::SetzeNeuenLader(tObjektlader* lader) {
  if (!lader) return;
  tObjektlader* alt = derLader;
  derLader = lader;
  TexturenInitialisieren();
  for (int32_t i = 0; i < nInstanzen(); ++i) {
    try {
      if (Instanz(i)) Instanz(i)->AnNeuesOBJHandleAnpassen();
    } catch (...) {
    }
  }
  delete alt;
}

tObjektinstanz* tObjektvorlage::MakeObjinstanz(tTexturliste* texturliste, const void* texturdaten,
                                               uint8_t erzeugungsart, int32_t modus) {
  return tObjektinstanz::CreateAusVorlage(this, erzeugungsart, modus, texturdaten, texturliste);
}

bool tObjektvorlage::OhneDatei() { return ImProjektGespeichert || StrIstLeer(derDateiname()); }

bool tObjektvorlage::InstanzEinfuegen(tBasisIObjekt* basis) {
  dieInstanzen->AtInsert(dieInstanzen->Count, static_cast<TBPObject*>(basis));
  HatteInstanzen = true;
  if (dieInstanzen->Count == 1 && derManager) derManager->AusCacheEntfernen(this);
  derLader->LadenAbschliessen();
  return true;
}

bool tObjektvorlage::InstanzEntfernen(tBasisIObjekt* basis, bool& freigeben) {
  freigeben = false;
  const int32_t i = dieInstanzen->IndexOf(static_cast<TBPObject*>(basis));
  if (i < 0) return false;
  dieInstanzen->AtDelete(i);
  if (dieInstanzen->Count == 0) {
    if (Freigabeart == 1) {
      derLader->Loeschen();
    } else if (Freigabeart == 0) {
      if (!derManager || !derManager->VorlageEntfernen(this)) freigeben = true;
    }
  }
  return true;
}

bool tObjektvorlage::kvGetObjTexNamesIntern(int32_t& anzahl, char* puffer) {
  // The engine object keeps its texture names one after another, each with its zero; they
  // are copied name by name into the buffer of texture-name length + 1 bytes.
  anzahl = 0;
  kvobjtyp* o = dasHandle();
  if (!o || !puffer || !o->texNames) return false;
  const size_t platz = GPLWort(GPLTexturnamenlaenge) + 1;
  size_t belegt = 0;
  const char* name = o->texNames;
  for (uint32_t i = 0; i < o->texCnt; ++i) {
    const size_t l = std::strlen(name) + 1;
    if (belegt + l > platz) return false;
    std::memcpy(puffer + belegt, name, l);
    belegt += l;
    name += l;
  }
  anzahl = static_cast<int32_t>(o->texCnt);
  return true;
}

void tObjektvorlage::TexturenInitialisieren() {
  std::free(dieTexturnamen);
  dieTexturnamen = nullptr;
  dieTexturanzahl = 0;
  dieTexturnamenGroesse = 0;
  if (!(GPLWort(GPLFlags) & FlagTexturen) || !KomponentenLaden(KomponenteGeometrie)) return;
  const uint32_t laenge = GPLWort(GPLTexturnamenlaenge);
  dieTexturnamen = static_cast<char*>(std::calloc(1, laenge + 1));
  int32_t anzahl = 0;
  if (dieTexturnamen && kvGetObjTexNamesIntern(anzahl, dieTexturnamen)) {
    dieTexturanzahl = anzahl;
    dieTexturnamenGroesse = static_cast<int32_t>(laenge + 1);
  } else {
    std::free(dieTexturnamen);
    dieTexturnamen = nullptr;
    dieTexturanzahl = 0;
  }
}

char* tObjektvorlage::KopieAllerNamen(int32_t& anzahl) {
  anzahl = 0;
  if (!dieTexturnamen || dieTexturnamenGroesse <= 0) return nullptr;
  auto* kopie = static_cast<char*>(std::malloc(static_cast<size_t>(dieTexturnamenGroesse)));
  if (!kopie) return nullptr;
  std::memcpy(kopie, dieTexturnamen, static_cast<size_t>(dieTexturnamenGroesse));
  anzahl = dieTexturanzahl;
  return kopie;
}

namespace objektvorlage_texturen {

// The folder part of a file name (without its closing separator), or "" when it has none.
std::string OrdnerVon(const char* datei) {
  const std::string s = datei ? datei : "";
  const size_t p = s.find_last_of("\\/");
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string OhneEndung(const char* datei) {
  const std::string s = datei ? datei : "";
  const size_t punkt = s.find_last_of('.');
  const size_t trenner = s.find_last_of("\\/");
  if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return s;
  return s.substr(0, punkt);
}

// Object loading may find pictures inside the object file only while the loader offers them.
class tTexturLadenOffen {
public:
  explicit tTexturLadenOffen(tObjektlader* lader) : derLader(lader) {
    if (derLader) derLader->TexturLaden(true);
  }
  ~tTexturLadenOffen() {
    if (derLader) derLader->TexturLaden(false);
  }
  tTexturLadenOffen(const tTexturLadenOffen&) = delete;
  tTexturLadenOffen& operator=(const tTexturLadenOffen&) = delete;

private:
  tObjektlader* derLader;
};

}  // namespace objektvorlage_texturen

void tObjektvorlage::HoleTexturlisteIntern(tTexturliste*& liste, const tTexturliste* vorgabe, const char* ersatzname) {
  using namespace objektvorlage_texturen;
  liste = nullptr;
  tkvTexturManager* manager = derTexturManager();
  if (vorgabe) {
    try {
      liste = tTexturliste::CreateKopie(vorgabe, false);
    } catch (...) {
      liste = nullptr;
    }
    if (!liste) return;
    liste->TexturenAnmelden();
    if (!liste->DurchOriginalErsetzen()) return;
    // The preset keeps the object's own texture in some slots: those get the object's names.
    int32_t anzahl = 0;
    char* namen = KopieAllerNamen(anzahl);
    TauscheEvtlTexturnamenAus(anzahl, namen);
    try {
      tTexturLadenOffen offen(derLader);
      OriginaleInTexturlisteErsetzen(manager, liste, anzahl, namen, ersatzname);
    } catch (...) {
    }
    std::free(namen);
    return;
  }
  if (derLader && derLader->ErzeugeSpezielleTexListe(liste, ersatzname)) return;
  int32_t anzahl = 0;
  char* namen = KopieAllerNamen(anzahl);
  TauscheEvtlTexturnamenAus(anzahl, namen);
  const char* datei = derDateiname();
  const bool mitDatei = !StrIstLeer(datei);
  // Textures beside the object file are found before those of the texture folders.
  if (mitDatei && manager) manager->ObjektordnerSetzen(OrdnerVon(datei).c_str());
  try {
    tTexturLadenOffen offen(derLader);
    TexturlisteAusNamenEX(manager, liste, anzahl, namen, ersatzname,
                          mitDatei ? OhneEndung(datei).c_str() : nullptr);
  } catch (...) {
  }
  if (manager) manager->ObjektordnerSetzen(nullptr);
  std::free(namen);
}

tTexturliste* tObjektvorlage::HoleTexturliste(const tTexturliste* vorgabe, const char* ersatzname) {
  tTexturliste* liste = nullptr;
  HoleTexturlisteIntern(liste, vorgabe, ersatzname);
  return liste;
}

kvtextyp** tObjektvorlage::dieTexHandles(tTexturliste* liste) {
  if (!liste || !(GPLWort(GPLFlags) & FlagTexturen)) return nullptr;
  int32_t n = dieTexturanzahl;
  if (liste->Anzahl < n) liste->AufnTexturenErweitern(n);
  return liste->Anzahl > 0 ? liste->Handles : nullptr;
}

bool tObjektvorlage::HoleMaterialNr(int32_t n, matTyp& material) {
  return dasHandle() && n >= 0 && kvGetObjMat(dasHandle(), static_cast<uint32_t>(n), &material);
}

bool tObjektvorlage::NochGueltig(DWORD zeitpunkt) {
  if (nInstanzen() > 0) return true;
  return derLader ? derLader->NochGueltig(zeitpunkt) : false;
}
