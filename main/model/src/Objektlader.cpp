// Loaders of 3D object templates: the file loader reads the parameter record and description
// of an engine object file first and its geometry when a template asks for it.
#include "Objektlader.h"

#include <cstdlib>
#include <cstring>

#include "Objektmanager.h"
#include "Texte.h"
#include "Visuhilfen.h"

tObjektlader* tObjektlader::AusDatei(const char* dateiname, const char* relativerPfad) {
  return new tObjektladerDatei(dateiname, relativerPfad);
}

tObjektlader* tObjektlader::AusOBJ(kvobjtyp* handle, const kvobjfileinfotyp& parameterrecord, uint32_t bytesUsed,
                                   const char* beschreibung, bool subobjektnamenSetzen) {
  if (!handle) throw tObjektladerFehler{};
  return new tObjektladerOBJ(handle, parameterrecord, bytesUsed, beschreibung, subobjektnamenSetzen);
}

namespace objektlader_intern {
const t2DAnsichtMacher* gMacher = nullptr;
}  // namespace objektlader_intern

void ZweiDAnsichtMacherSetzen(const t2DAnsichtMacher* macher) { objektlader_intern::gMacher = macher; }

// ---- tObjektladerImpl ---------------------------------------------------------------------

tObjektladerImpl::tObjektladerImpl(const char* dateiname, const char* speichername,
                                   const char* relativerPfad, const char* beschreibung)
    : derDateiname(StrKopieOderNil(dateiname)),
      derSpeicherDateiname(StrKopieOderNil(speichername)),
      derRelativePfad(StrKopieOderNil(relativerPfad)),
      dieBeschreibung(StrKopieOderNil(beschreibung)) {}

tObjektladerImpl::~tObjektladerImpl() {
  StrFreigeben(derDateiname);
  StrFreigeben(derSpeicherDateiname);
  StrFreigeben(derRelativePfad);
  StrFreigeben(dieBeschreibung);
  ZweiDAnsichtFreigeben();
  if (dasHandle && HandleGehoert) kvDelObj(&dasHandle);
  if (dieChunkliste) {
    // A list still in use when the loader goes is given back whatever its counter says.
    dieChunklistenNutzung = 0;
    ChunklisteFreigebenIntern(dieChunkanzahl, dieChunkliste);
  }
}

uint32_t tObjektladerImpl::GPLWort(int32_t offset) const {
  uint32_t w = 0;
  if (offset >= 0 && offset + 4 <= static_cast<int32_t>(sizeof dasGPLInfo))
    std::memcpy(&w, reinterpret_cast<const uint8_t*>(&dasGPLInfo) + offset, 4);
  return w;
}

float tObjektladerImpl::GPLFloat(int32_t offset) const {
  const uint32_t w = GPLWort(offset);
  float f;
  std::memcpy(&f, &w, 4);
  return f;
}

void tObjektladerImpl::BeschreibungSetzen(const char* text) { StrErsetzen(dieBeschreibung, text); }

bool tObjektladerImpl::HoleDBID(uint8_t (&dbid)[16], uint8_t (&guid)[16]) {
  std::memset(dbid, 0, sizeof dbid);
  std::memset(guid, 0, sizeof guid);
  return false;
}

bool tObjektladerImpl::KomponenteIstgeLaden(int32_t k) {
  if (k == 0) return dasHandle != nullptr;
  if (k == 2) return die2DAnsicht != nullptr;
  return false;
}

bool tObjektladerImpl::die2DAnsichtErzeugen() {
  const t2DAnsichtMacher* macher = objektlader_intern::gMacher;
  if (!die2DAnsicht && dasHandle && macher && macher->AusObjekt) die2DAnsicht = macher->AusObjekt(dasHandle);
  return die2DAnsicht != nullptr;
}

void tObjektladerImpl::ZweiDAnsichtFreigeben() {
  const t2DAnsichtMacher* macher = objektlader_intern::gMacher;
  if (die2DAnsicht && macher && macher->Freigeben) macher->Freigeben(die2DAnsicht);
  die2DAnsicht = nullptr;
}

void tObjektladerImpl::Loeschen() {
  if (dasHandle && HandleGehoert && !kvDelObj(&dasHandle))
    VisuFehlerMelden(1028, Argumente(StrOderLeer(dieBeschreibung), ""));
  dasHandle = nullptr;
  ZweiDAnsichtFreigeben();
}

bool tObjektladerImpl::ChunklisteHolen(uint32_t& anzahl, kvochunktyp*& liste) {
  if (dieChunklistenNutzung == 0 && !ChunklisteHolenIntern(dieChunkanzahl, dieChunkliste)) {
    dieChunkanzahl = 0;
    dieChunkliste = nullptr;
  }
  anzahl = dieChunkanzahl;
  liste = dieChunkliste;
  if (liste) ++dieChunklistenNutzung;
  return liste != nullptr;
}

void tObjektladerImpl::ChunklisteFreigeben(uint32_t& anzahl, kvochunktyp*& liste) {
  if (liste && liste == dieChunkliste) {
    if (--dieChunklistenNutzung <= 0) {
      dieChunklistenNutzung = 0;
      ChunklisteFreigebenIntern(dieChunkanzahl, dieChunkliste);
      dieChunkanzahl = 0;
      dieChunkliste = nullptr;
      anzahl = 0;
    }
  }
  liste = nullptr;
}

bool tObjektladerImpl::ChunklisteHolenIntern(uint32_t& anzahl, kvochunktyp*& liste) {
  anzahl = 0;
  liste = nullptr;
  return false;
}

void tObjektladerImpl::ChunklisteFreigebenIntern(uint32_t& anzahl, kvochunktyp*& liste) {
  anzahl = 0;
  liste = nullptr;
}

bool tObjektlader::ErzeugeSpezielleTexListe(tTexturliste*& liste, const char*) {
  liste = nullptr;
  return false;
}

bool tObjektladerImpl::HoleBitmap(void*& bild, uint32_t& groesse) {
  bild = nullptr;
  groesse = 0;
  return false;
}

const char* tObjektladerImpl::NamePlusExtBuf(char* puffer, size_t groesse) {
  const char* name = StrOderLeer(derDateiname);
  const char* trenner = std::strrchr(name, '\\');
  const char* marke = std::strrchr(name, '>');
  if (marke > trenner) trenner = marke;
  StrKopiereSicher(puffer, groesse, trenner ? trenner + 1 : name);
  return puffer;
}

// ---- tObjektladerDatei --------------------------------------------------------------------

tObjektladerDatei::tObjektladerDatei(const char* dateiname, const char* relativerPfad)
    : tObjektladerImpl(dateiname, relativerPfad, relativerPfad, nullptr) {}

tObjektlader* tObjektladerDatei::Kopie() { return new tObjektladerDatei(derDateiname, derRelativePfad); }

bool tObjektladerDatei::ReadObjInfo() {
  char name[kvoNamePuffer] = {};
  kvobjfileinfotyp info{};
  if (StrIstLeer(derDateiname) || !kvReadObjInfo(derDateiname, name, &info)) return false;
  dasGPLInfo = info;
  BeschreibungSetzen(name);
  return true;
}

bool tObjektladerDatei::LoadObj(bool flag) {
  if (dasHandle) return true;
  if (StrIstLeer(derDateiname)) return false;
  char name[kvoNamePuffer] = {};
  kvobjfileinfotyp info{};
  kvobjtyp* objekt = nullptr;
  uint32_t bytes = 0;
  const HCURSOR vorher = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  const bool ok = kvLoadObj(derDateiname, name, flag ? 1 : 0, &info, &objekt, &bytes) && objekt;
  SetCursor(vorher);
  if (!ok) return false;
  dasGPLInfo = info;
  dasHandle = objekt;
  BytesUsed = bytes;
  BeschreibungSetzen(name);
  LiesDateiInfo();
  return true;
}

bool tObjektladerDatei::KomponentenLaden(int32_t bits) {
  bool ergebnis = true;
  if (bits & KomponenteGeometrie) {
    if (dasHandle) {
      ergebnis = true;
    } else {
      kvobjfileinfotyp info = dasGPLInfo;
      kvobjtyp* objekt = nullptr;
      uint32_t bytes = 0;
      char name[kvoNamePuffer] = {};
      if (static_cast<int32_t>(GPLWort(GPLGeometrielaenge)) < 1 || StrIstLeer(derDateiname) ||
          !kvLoadObj(derDateiname, name, 1, &info, &objekt, &bytes) || !objekt) {
        VisuFehlerMelden(1026, Argumente(StrOderLeer(derDateiname)));
        ergebnis = false;
      } else {
        dasHandle = objekt;
        BytesUsed = bytes;
        LiesDateiInfo();
        ergebnis = true;
      }
    }
  }
  if (bits & 2) ergebnis = false;
  // The plan symbol stored in the object file, at the place and length its record names.
  if (bits & Komponente2D) {
    const t2DAnsichtMacher* macher = objektlader_intern::gMacher;
    const int32_t laenge = static_cast<int32_t>(GPLWort(GPL2DLaenge));
    if (!die2DAnsicht && laenge > 0 && macher && macher->AusDatei && !StrIstLeer(derDateiname))
      die2DAnsicht = macher->AusDatei(derDateiname, laenge, static_cast<int32_t>(GPLWort(GPL2DPosition)));
    ergebnis = die2DAnsicht != nullptr;
  }
  return ergebnis;
}

void tObjektladerDatei::LiesDateiInfo() {
  dieDateiInfo.gueltig = false;
  if (StrIstLeer(derDateiname)) return;
  dieDateiInfo.ticks = GetTickCount();
  HANDLE h = CreateFileA(derDateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  dieDateiInfo.gueltig = GetFileInformationByHandle(h, &dieDateiInfo.info) != 0;
  CloseHandle(h);
}

bool tObjektladerDatei::NochGueltig(DWORD zeitpunkt) {
  if (!dieDateiInfo.gueltig || dieDateiInfo.ticks >= zeitpunkt) return true;
  const BY_HANDLE_FILE_INFORMATION alt = dieDateiInfo.info;
  LiesDateiInfo();
  if (!dieDateiInfo.gueltig) return true;
  const BY_HANDLE_FILE_INFORMATION& neu = dieDateiInfo.info;
  auto gleich = [](const FILETIME& a, const FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
  };
  return gleich(alt.ftCreationTime, neu.ftCreationTime) && gleich(alt.ftLastWriteTime, neu.ftLastWriteTime) &&
         alt.nFileSizeHigh == neu.nFileSizeHigh && alt.nFileSizeLow == neu.nFileSizeLow;
}

bool tObjektladerDatei::ChunklisteHolenIntern(uint32_t& anzahl, kvochunktyp*& liste) {
  anzahl = 0;
  liste = nullptr;
  char name[kvoNamePuffer] = {};
  kvobjfileinfotyp info{};
  if (StrIstLeer(derDateiname) || !KVOGetChunksInfo(derDateiname, name, &info, &anzahl, &liste)) {
    anzahl = 0;
    liste = nullptr;
    return false;
  }
  return true;
}

void tObjektladerDatei::ChunklisteFreigebenIntern(uint32_t& anzahl, kvochunktyp*& liste) {
  if (liste) KVOFreeGotChunkList(&liste);
  liste = nullptr;
  anzahl = 0;
}

bool tObjektladerDatei::HoleChunk(uint32_t id, kvochunktyp& eintrag, void*& daten) {
  eintrag = kvochunktyp{};
  daten = nullptr;
  uint32_t anzahl = 0;
  kvochunktyp* liste = nullptr;
  if (!ChunklisteHolen(anzahl, liste)) return false;
  bool ok = false;
  for (uint32_t i = 0; i < anzahl; ++i) {
    if (liste[i].id != id) continue;
    eintrag = liste[i];
    if (eintrag.length == 0) {
      ok = true;
      break;
    }
    HANDLE h = CreateFileA(derDateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) break;
    LARGE_INTEGER groesse{};
    // The entry's place is checked against the file before anything is read.
    if (GetFileSizeEx(h, &groesse) && static_cast<uint64_t>(eintrag.offset) + eintrag.length <=
                                          static_cast<uint64_t>(groesse.QuadPart)) {
      void* block = std::calloc(1, eintrag.length);
      DWORD gelesen = 0;
      if (block && SetFilePointer(h, static_cast<LONG>(eintrag.offset), nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
          ReadFile(h, block, eintrag.length, &gelesen, nullptr) && gelesen == eintrag.length) {
        daten = block;
        ok = true;
      } else {
        std::free(block);
      }
    }
    CloseHandle(h);
    break;
  }
  ChunklisteFreigeben(anzahl, liste);
  return ok;
}

bool tObjektladerDatei::HoleBitmap(void*& bild, uint32_t& groesse) {
  bild = nullptr;
  groesse = 0;
  if (!ReadObjInfo()) return false;
  const uint32_t laenge = GPLWort(GPLBildlaenge), position = GPLWort(GPLBildposition);
  if (laenge < 14) return false;
  HANDLE h = CreateFileA(derDateiname, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = false;
  LARGE_INTEGER datei{};
  void* block = std::calloc(1, laenge);
  if (block && GetFileSizeEx(h, &datei) &&
      static_cast<uint64_t>(position) + laenge <= static_cast<uint64_t>(datei.QuadPart) &&
      SetFilePointer(h, static_cast<LONG>(position + 14), nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER) {
    DWORD gelesen = 0;
    ok = ReadFile(h, block, laenge - 14, &gelesen, nullptr) && gelesen == laenge - 14;
  }
  CloseHandle(h);
  if (!ok) {
    std::free(block);
    return false;
  }
  bild = block;
  groesse = laenge - 14;
  return true;
}

// ---- tObjektladerOBJ ----------------------------------------------------------------------

tObjektladerOBJ::tObjektladerOBJ(kvobjtyp* handle, const kvobjfileinfotyp& parameterrecord, uint32_t bytesUsed,
                                 const char* beschreibung, bool subobjektnamenSetzen)
    : tObjektladerImpl(nullptr, nullptr, nullptr, beschreibung), SubobjektnamenSetzen(subobjektnamenSetzen) {
  dasHandle = handle;
  dasGPLInfo = parameterrecord;
  BytesUsed = bytesUsed;
  if (subobjektnamenSetzen && !StrIstLeer(beschreibung)) {
    char sprache[16] = {};
    kvGetLanguage(sprache);
    SubObjektNamenSetzen(handle, sprache, beschreibung, false);
  }
}

tObjektlader* tObjektladerOBJ::Kopie() {
  auto* kopie = new tObjektladerOBJ(dasHandle, dasGPLInfo, BytesUsed, dieBeschreibung, false);
  kopie->SubobjektnamenSetzen = SubobjektnamenSetzen;
  kopie->HandleGehoert = false;
  return kopie;
}

bool tObjektladerOBJ::HoleChunk(uint32_t, kvochunktyp& eintrag, void*& daten) {
  eintrag = kvochunktyp{};
  daten = nullptr;
  return false;
}
