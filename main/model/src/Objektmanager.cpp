// The object manager: registry, cache and loading of 3D object templates, its internal
// templates, and the engine error report shared by the 3D object units.
#include "Objektmanager.h"

#include <cstring>
#include <string>

#include "BasisIObjekt.h"
#include "Meldungen.h"
#include "Objektinstanz.h"
#include "Objektvorlage.h"
#include "Textur.h"
#include "Texturmanager.h"
#include "kverror.h"

const char* const BBoxDateinamen[3][2] = {
    {"BBOXEcke.ovo", nullptr}, {"BBOXKant.ovo", "BBOXaKan.ovo"}, {"BBOXFlch.ovo", nullptr}};
const char* const Cursordateinamen[5] = {"m2D_____.ovo", "m3DAxis_.ovo", "m3DPos__.ovo", "3DCutCursor.ovo",
                                         "3DCutMarker.ovo"};

bool ObjektsucheErlaubt = true;
bool GesamtenPfadDurchsuchen = false;
bool ProjektMitEigenenObjekten = false;

namespace {
tObjektmanager* gManagerObjektmanager = nullptr;

// The cache keeps templates without instances up to this many bytes (equal is kept).
constexpr uint32_t CacheGrenze = 0x100000;
constexpr size_t NamenPuffer = 528;

char* OhneSchlusstrenner(const char* text) {
  char* k = StrKopieOderNil(text);
  if (k) {
    const size_t n = std::strlen(k);
    if (n > 0 && k[n - 1] == '\\') k[n - 1] = 0;
    if (!*k) StrFreigeben(k);
  }
  return k;
}

bool GleichOhneFall(const char* a, const char* b) { return lstrcmpiA(StrOderLeer(a), StrOderLeer(b)) == 0; }

bool BeginntMit(const std::string& text, const char* praefix) {
  const size_t n = std::strlen(StrOderLeer(praefix));
  return n > 0 && text.size() > n && CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, text.c_str(),
                                                   static_cast<int>(n), praefix, static_cast<int>(n)) == CSTR_EQUAL;
}

// Doubled backslashes inside a name (not at its start, where they open a network path) fold.
std::string DoppelteTrennerZusammenfassen(const char* name) {
  std::string s = StrOderLeer(name);
  for (size_t i = 1; i + 1 < s.size();)
    if (s[i] == '\\' && s[i + 1] == '\\') s.erase(i, 1); else ++i;
  return s;
}

// The part of a name that is searched in folders: after the marker when there is one, else
// the file name with its extension.
std::string Suchteil(const std::string& name) {
  const size_t marke = name.find('>');
  if (marke != std::string::npos) return name.substr(marke + 1);
  const size_t trenner = name.find_last_of("\\/:");
  return trenner == std::string::npos ? name : name.substr(trenner + 1);
}
}  // namespace

// ---- unit helpers -------------------------------------------------------------------------

void VisuFehlerMelden(int32_t meldungsID, tArgumentliste argumente) {
  while (kvGetError(nullptr, nullptr, nullptr, nullptr)) {
  }
  if (meldungsID != 1088) FehlerAusResource(meldungsID, argumente);
}

bool DateiImSuchpfadFinden(const char* name, const char* suchpfad, const char* alternativ, std::string& gefunden) {
  gefunden.clear();
  const std::string voll = StrOderLeer(name);
  if (voll.empty()) return false;
  const std::string teil = Suchteil(voll);
  const std::string pfade = StrOderLeer(suchpfad);
  for (size_t anfang = 0; anfang <= pfade.size();) {
    size_t ende = pfade.find(';', anfang);
    if (ende == std::string::npos) ende = pfade.size();
    std::string ordner = pfade.substr(anfang, ende - anfang);
    if (!ordner.empty()) {
      if (ordner.back() != '\\') ordner += '\\';
      if (DateiExistiert((ordner + teil).c_str())) {
        gefunden = ordner + teil;
        return true;
      }
    }
    anfang = ende + 1;
  }
  if (DateiExistiert(voll.c_str())) return gefunden = voll, true;
  if (DateiExistiert(alternativ)) return gefunden = alternativ, true;
  char puffer[MAX_PATH];
  char* dateiteil = nullptr;
  const DWORD n = SearchPathA(nullptr, teil.c_str(), nullptr, MAX_PATH, puffer, &dateiteil);
  if (n > 0 && n < MAX_PATH) return gefunden = puffer, true;
  return false;
}

bool DateiImBaumFinden(const char* name, const char* basis, std::string& gefunden) {
  if (StrIstLeer(basis) || StrIstLeer(name)) return false;
  std::string ordner = basis;
  if (ordner.back() != '\\') ordner += '\\';
  const std::string teil = Suchteil(name);
  if (DateiExistiert((ordner + teil).c_str())) return gefunden = ordner + teil, true;
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA((ordner + "*").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = false;
  do {
    if ((d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && std::strcmp(d.cFileName, ".") != 0 &&
        std::strcmp(d.cFileName, "..") != 0)
      ok = DateiImBaumFinden(teil.c_str(), (ordner + d.cFileName).c_str(), gefunden);
  } while (!ok && FindNextFileA(h, &d));
  FindClose(h);
  return ok;
}

// ---- singletons -----------------------------------------------------------------------------

tObjektmanager* derObjektmanager() { return gManagerObjektmanager; }

void ObjektmanagerSetzen(tObjektmanager* manager) {
  if (gManagerObjektmanager != manager) FreeAndNilBP(gManagerObjektmanager);
  gManagerObjektmanager = manager;
}

void ObjektmanagerFreigeben() { FreeAndNilBP(gManagerObjektmanager); }

bool ObjektSucheErlauben(bool wert) {
  const bool vorher = ObjektsucheErlaubt;
  ObjektsucheErlaubt = wert;
  return vorher;
}

tObjektvorlage* BBoxVorlage(int32_t index, bool alternative) {
  if (!gManagerObjektmanager || index < 0 || index > 2) return nullptr;
  if (alternative && gManagerObjektmanager->dieBBoxVorlagen[index][1]) return gManagerObjektmanager->dieBBoxVorlagen[index][1];
  return gManagerObjektmanager->dieBBoxVorlagen[index][0];
}

tObjektvorlage* CursorVorlage(int32_t index) { return gManagerObjektmanager ? gManagerObjektmanager->CursorVorlageIntern(index) : nullptr; }

std::string ProgrammObjektordner() { return ProgrammordnerDatei("Elemente"); }

bool ObjektmanagerStarten(const char* basispfad, const char* alternativeOrdner, const char* programmObjektordner) {
  const std::string programm = StrOderLeer(programmObjektordner);
  const std::string basis = StrIstLeer(basispfad) ? programm : std::string(basispfad);
  std::string alternativ = alternativeOrdner ? alternativeOrdner : "";
  if (!alternativeOrdner) alternativ = basis + "\\" + "Fremdobjekte";
  ObjektmanagerSetzen(
      new tObjektmanager(programm.c_str(), programm.c_str(), basis.c_str(), derTexturManager(), alternativ.c_str()));
  ObjektSucheErlauben(false);
  const bool ok = gManagerObjektmanager->BBoxLaden() && gManagerObjektmanager->CursorsLaden();
  ObjektSucheErlauben(true);
  return ok;
}

// ---- tObjektmanager -------------------------------------------------------------------------

tObjektmanager::tObjektmanager(const char* suchpfad, const char* internerOrdner, const char* objektordner,
                               void* texturmanager, const char* alternativeOrdner)
    : dieObjektvorlagen(new TCollection(true, 20, 10)),
      derVorlagencache(new TCollection(false, 20, 10)),
      derTexturmanager(texturmanager),
      derGrundSuchpfad(OhneSchlusstrenner(suchpfad)),
      dieAlternativenOrdner(StrKopieOderNil(alternativeOrdner)),
      derInterneOrdner(StrKopieOderNil(internerOrdner)),
      derObjektordner(OhneSchlusstrenner(objektordner)) {}

tObjektmanager::~tObjektmanager() {
  derVorlagencache->DeleteAll();
  delete derVorlagencache;
  delete dieObjektvorlagen;
  StrFreigeben(derGrundSuchpfad);
  StrFreigeben(derAlternativeSuchpfad);
  StrFreigeben(dieAlternativenOrdner);
  StrFreigeben(derInterneOrdner);
  StrFreigeben(derObjektordner);
  StrFreigeben(derProjektObjektordner);
  StrFreigeben(derProjektTexturordner);
  if (gManagerObjektmanager == this) gManagerObjektmanager = nullptr;
}

tObjektvorlage* tObjektmanager::Vorlage(int32_t i) const {
  return static_cast<tObjektvorlage*>(static_cast<TBPObject*>(dieObjektvorlagen->At(i)));
}

tObjektvorlage* tObjektmanager::interneVorlage(const char* dateiname, bool melden) {
  std::string voll = StrIstLeer(derInterneOrdner) ? std::string(StrOderLeer(dateiname))
                                                  : std::string(derInterneOrdner) + "\\" + StrOderLeer(dateiname);
  tObjektvorlage* v = VorlageNurAusDateiLaden(voll.c_str(), false, Komponente2D, 1, true);
  if (!v && melden) FehlerAusResource(17540, Argumente(voll.c_str()));
  return v;
}

bool tObjektmanager::BBoxLaden(const char* const (&namen)[3][2]) {
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    dieBBoxVorlagen[i][0] = interneVorlage(namen[i][0], true);
    if (!dieBBoxVorlagen[i][0]) ok = false;
    dieBBoxVorlagen[i][1] = namen[i][1] ? interneVorlage(namen[i][1], true) : nullptr;
  }
  return ok;
}

bool tObjektmanager::CursorsLaden(const char* const (&namen)[5]) {
  bool ok = true;
  for (int i = 0; i < 5; ++i) {
    dieCursorvorlagen[i] = interneVorlage(namen[i], true);
    if (!dieCursorvorlagen[i]) ok = false;
  }
  return ok;
}

tObjektvorlage* tObjektmanager::CursorVorlageIntern(int32_t index) const {
  return index >= 0 && index < 5 ? dieCursorvorlagen[index] : nullptr;
}

tObjektinstanz* tObjektmanager::PositionsCursorErzeugen() {
  tObjektvorlage* v = CursorVorlageIntern(2);
  if (!v) return nullptr;
  try {
    return tObjektinstanz::CreateAusVorlage(v, 0, 0, nullptr, nullptr);
  } catch (...) {
    return nullptr;
  }
}

tObjektvorlage* tObjektmanager::ausDateiname(const char* name) {
  for (int32_t i = 0; i < dieObjektvorlagen->Count; ++i)
    if (Vorlage(i) && GleichOhneFall(Vorlage(i)->derDateiname(), name)) return Vorlage(i);
  return nullptr;
}

tObjektvorlage* tObjektmanager::ausKurzemNamen(const char* name) {
  char kurz[NamenPuffer];
  for (int32_t i = 0; i < dieObjektvorlagen->Count; ++i)
    if (Vorlage(i) && GleichOhneFall(Vorlage(i)->NamePlusExtBuf(kurz, sizeof kurz), name)) return Vorlage(i);
  return nullptr;
}

tObjektvorlage* tObjektmanager::VorlageMitHandle(const void* handle) {
  if (!handle) return nullptr;
  for (int32_t i = 0; i < dieObjektvorlagen->Count; ++i)
    if (Vorlage(i) && Vorlage(i)->dasHandle() == handle) return Vorlage(i);
  return nullptr;
}

tObjektinstanz* tObjektmanager::ObjektMitHandle(const void* instanzhandle) {
  if (!instanzhandle) return nullptr;
  for (int32_t i = 0; i < dieObjektvorlagen->Count; ++i) {
    tObjektvorlage* v = Vorlage(i);
    for (int32_t k = 0; v && k < v->nInstanzen(); ++k) {
      tBasisIObjekt* b = v->Instanz(k);
      if (b && b->IOBJHandle() == instanzhandle) return b->derBesitzer;
    }
  }
  return nullptr;
}

// ---- loading --------------------------------------------------------------------------------

tObjektvorlage* tObjektmanager::VorlageLaden(const char* name, bool nachfragen, int32_t komponenten,
                                             uint8_t freigabeart, bool nurInfo) {
  if (StrIstLeer(name)) return nullptr;
  const std::string n = DoppelteTrennerZusammenfassen(name);
  // Catalogue references need the catalogue database, which this build does not reach.
  if (n.rfind("*DBID*", 0) == 0) return nullptr;
  return VorlageNurAusDateiLaden(n.c_str(), nachfragen, komponenten, freigabeart, nurInfo);
}

tObjektvorlage* tObjektmanager::VorlageNurAusDateiLaden(const char* name, bool nachfragen, int32_t komponenten,
                                                        uint8_t freigabeart, bool nurInfo) {
  if (StrIstLeer(name)) return nullptr;
  const std::string n = DoppelteTrennerZusammenfassen(name);
  const DWORD start = GetTickCount();
  bool gefunden = false;
  tObjektvorlage* v = nullptr;
  const bool ohneAlternativen = StrIstLeer(dieAlternativenOrdner);
  if (ProjektMitEigenenObjekten) {
    if (derProjektObjektordner)
      v = VorlageMitBasis(n.c_str(), nachfragen, ohneAlternativen, gefunden, derProjektObjektordner, komponenten,
                          freigabeart, nurInfo);
    else
      v = VorlageMitBasis(n.c_str(), true, false, gefunden,
                          (std::string(StrOderLeer(derObjektordner)) + "\\" + "Fremdobjekte").c_str(), komponenten,
                          freigabeart, nurInfo);
  }
  if (!v && !gefunden)
    v = VorlageMitBasis(n.c_str(), nachfragen, ohneAlternativen, gefunden, derObjektordner, komponenten, freigabeart,
                        nurInfo);
  if (!v && !gefunden && !ohneAlternativen) {
    const std::string liste = dieAlternativenOrdner;
    for (size_t anfang = 0; !v && !gefunden && anfang <= liste.size();) {
      size_t ende = liste.find(';', anfang);
      if (ende == std::string::npos) ende = liste.size();
      const std::string ordner = liste.substr(anfang, ende - anfang);
      if (!ordner.empty())
        v = VorlageMitBasis(n.c_str(), nachfragen, false, gefunden, ordner.c_str(), komponenten, freigabeart, nurInfo);
      anfang = ende + 1;
    }
    if (!v && !gefunden && ObjektsucheErlaubt)
      v = VorlageMitBasis(n.c_str(), nachfragen, true, gefunden, derObjektordner, komponenten, freigabeart, nurInfo);
  }
  if (v && !v->NochGueltig(start)) v = NeuLadenWennUngueltig(v, start, komponenten, freigabeart);
  return v;
}

tObjektvorlage* tObjektmanager::NeuLadenWennUngueltig(tObjektvorlage* vorlage, DWORD, int32_t komponenten,
                                                      uint8_t freigabeart) {
  // The file changed since the unused template was read: it is read again under its names.
  const std::string datei = StrOderLeer(vorlage->derDateiname());
  const std::string relativ = StrOderLeer(vorlage->derRelativePfad());
  VorlageFreigeben(vorlage);
  try {
    tObjektvorlage* neu = tObjektvorlage::CreateAusDatei(this, 1, freigabeart, KomponenteGeometrie,
                                                         relativ.c_str(), datei.c_str());
    neu->KomponentenLaden(komponenten);
    return neu;
  } catch (...) {
    return nullptr;
  }
}

tObjektvorlage* tObjektmanager::VorlageMitBasis(const char* name, bool nachfragen, bool fragen, bool& gefunden,
                                                const char* basis, int32_t komponenten, uint8_t freigabeart,
                                                bool nurInfo) {
  gefunden = false;
  std::string n = StrOderLeer(name);
  std::string alternativ;
  if (n.find('>') != std::string::npos) {
    alternativ = n;
    alternativ[alternativ.find('>')] = '\\';
  }
  if (!StrIstLeer(basis) && nachfragen && n.find('>') == std::string::npos) {
    if (n.size() > NamenPuffer - 5) n.resize(NamenPuffer - 5);
    if (BeginntMit(n, basis)) n[std::strlen(basis)] = '>';
  }
  std::string voll;
  const size_t marke = n.find('>');
  if (marke != std::string::npos)
    voll = std::string(StrOderLeer(basis)) + "\\" + n.substr(marke + 1);
  else
    voll = n;
  std::string suchname = voll;
  bool zv3Versucht = false;
  for (;;) {
    std::string datei;
    bool da;
    if (ProjektMitEigenenObjekten)
      da = DateiImSuchpfadFinden(suchname.c_str(), derProjektObjektordner ? derProjektObjektordner : basis,
                                 alternativ.c_str(), datei);
    else
      da = DateiImSuchpfadFinden(suchname.c_str(), derSuchpfad(), alternativ.c_str(), datei) ||
           (GesamtenPfadDurchsuchen && DateiImBaumFinden(suchname.c_str(), basis, datei));
    if (da) {
      gefunden = true;
      tObjektvorlage* v = ausDateiname(datei.c_str());
      if (!v) {
        std::string relativ = datei;
        if (relativ.find('>') == std::string::npos && BeginntMit(relativ, basis)) relativ[std::strlen(basis)] = '>';
        try {
          v = nurInfo ? tObjektvorlage::CreateAusDateiInfo(this, 1, freigabeart, relativ.c_str(), datei.c_str())
                      : tObjektvorlage::CreateAusDatei(this, 1, freigabeart, komponenten, relativ.c_str(),
                                                       datei.c_str());
        } catch (...) {
          return nullptr;
        }
      }
      v->KomponentenLaden(komponenten);
      return v;
    }
    // The other object file format goes by the same name with "zv3" as its extension.
    if (!zv3Versucht && suchname.size() >= 3) {
      zv3Versucht = true;
      std::string anderer = suchname.substr(0, suchname.size() - 3) + "zv3";
      std::string datei2;
      if (DateiImSuchpfadFinden(anderer.c_str(), derSuchpfad(), anderer.c_str(), datei2) ||
          (GesamtenPfadDurchsuchen && DateiImBaumFinden(anderer.c_str(), basis, datei2))) {
        suchname = anderer;
        alternativ = anderer;
        continue;
      }
    }
    // Asking the user for the file (fragen with the search allowed) needs the object search
    // dialog, which is not part of this build: the attempt is given up as after "Nein".
    (void)fragen;
    return nullptr;
  }
}

// ---- registry and cache -----------------------------------------------------------------------

void tObjektmanager::VorlageEinfuegen(tObjektvorlage* vorlage) {
  dieObjektvorlagen->Insert(static_cast<TBPObject*>(vorlage));
}

void tObjektmanager::VorlageFreigeben(tObjektvorlage* vorlage) {
  TBPObject* b = vorlage;
  const int32_t c = derVorlagencache->IndexOf(b);
  if (c >= 0) derVorlagencache->AtDelete(c);
  const int32_t r = dieObjektvorlagen->IndexOf(b);
  if (r >= 0) dieObjektvorlagen->AtDelete(r);
  for (auto& v : dieCursorvorlagen)
    if (v == vorlage) v = nullptr;
  for (auto& paar : dieBBoxVorlagen)
    for (auto& v : paar)
      if (v == vorlage) v = nullptr;
  delete vorlage;
}

bool tObjektmanager::VorlageEntfernen(tObjektvorlage* vorlage) {
  TBPObject* b = vorlage;
  const int32_t r = dieObjektvorlagen->IndexOf(b);
  if (r < 0) return false;
  if (!vorlage->Cacheable()) {
    dieObjektvorlagen->AtDelete(r);
    return true;
  }
  uint64_t summe = vorlage->BytesUsed();
  for (int32_t i = 0; i < derVorlagencache->Count; ++i)
    summe += static_cast<tObjektvorlage*>(static_cast<TBPObject*>(derVorlagencache->At(i)))->BytesUsed();
  if (!CacheNichtUeberwachen) {
    while (derVorlagencache->Count > 0 && summe > CacheGrenze) {
      auto* alt = static_cast<tObjektvorlage*>(static_cast<TBPObject*>(derVorlagencache->At(0)));
      summe -= alt->BytesUsed();
      VorlageFreigeben(alt);
    }
  }
  derVorlagencache->AtInsert(derVorlagencache->Count, b);
  return true;
}

void tObjektmanager::AusCacheEntfernen(tObjektvorlage* vorlage) {
  const int32_t c = derVorlagencache->IndexOf(static_cast<TBPObject*>(vorlage));
  if (c >= 0) derVorlagencache->AtDelete(c);
}

void tObjektmanager::AllesWegWasImCacheSteht() {
  if (CacheNichtUeberwachen) return;
  while (derVorlagencache->Count > 0)
    VorlageFreigeben(static_cast<tObjektvorlage*>(static_cast<TBPObject*>(derVorlagencache->At(0))));
}

bool tObjektmanager::CacheUeberwachen(bool an) {
  const bool vorher = !CacheNichtUeberwachen;
  CacheNichtUeberwachen = !an;
  return vorher;
}

void tObjektmanager::AlternativePfadeDurchsuchen(bool an) {
  StrFreigeben(derAlternativeSuchpfad);
  if (an) derAlternativeSuchpfad = StrKopieOderNil(derGrundSuchpfad);
  AlternativePfadeAktiv = an;
}

void tObjektmanager::WeitererPfad(const char* dateiname) {
  if (!AlternativePfadeAktiv) return;
  std::string s = StrOderLeer(dateiname);
  const size_t trenner = s.find_last_of('\\');
  if (trenner == std::string::npos || trenner == 0) return;
  s.resize(trenner);
  const std::string neu = StrIstLeer(derAlternativeSuchpfad) ? s : std::string(derAlternativeSuchpfad) + ";" + s;
  StrErsetzen(derAlternativeSuchpfad, neu.c_str());
}

void tObjektmanager::AlleTexturenBenutzen() {
  for (int32_t i = 0; i < dieObjektvorlagen->Count; ++i) {
    tObjektvorlage* v = Vorlage(i);
    for (int32_t k = 0; v && k < v->nInstanzen(); ++k) {
      tBasisIObjekt* b = v->Instanz(k);
      if (!b || !b->dieTexturliste) continue;
      for (int32_t s = 0; s < b->dieTexturliste->Anzahl; ++s)
        if (tTextur* t = b->dieTexturliste->TexturNr(s)) t->benutzen();
    }
  }
}
