// 3D hardware display: binding the engine's back-end entry points, availability per kind, the
// choice of kind, initialising the back-end and the display modes.
#include "Hardware3D.h"

#include <cstring>

#include "Hardware3DIntern.h"

tHardwareEinstellungen HardwareEinstellungen;

namespace {
template <class Fn> void Binden(HMODULE modul, const char* name, Fn& ziel) {
  // Through void(*)() so that -Wcast-function-type stays quiet.
  ziel = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(modul, name)));
}

// Each kind is bound as a whole: a kind missing any entry point keeps none of them.
tHardwareSchnittstelle EngineBinden() {
  tHardwareSchnittstelle s;
  HMODULE modul = GetModuleHandleA("OvVisu.dll");
  if (!modul) return s;
  Binden(modul, "kvVooDooExits", s.kvVooDooExits);
  Binden(modul, "kvVooDooInit", s.kvVooDooInit);
  Binden(modul, "kvVooDooSetUse", s.kvVooDooSetUse);
  Binden(modul, "kvVooDooDispOnOff", s.kvVooDooDispOnOff);
  Binden(modul, "kvVooDooExit", s.kvVooDooExit);
  Binden(modul, "dxDirectXExists", s.dxDirectXExists);
  Binden(modul, "dxInit", s.dxInit);
  Binden(modul, "kvdxGetDisplayModes", s.kvdxGetDisplayModes);
  Binden(modul, "kvdxSelectDisplayMode", s.kvdxSelectDisplayMode);
  if (!s.GlideGebunden()) {
    s.kvVooDooExits = nullptr;
    s.kvVooDooInit = nullptr;
    s.kvVooDooExit = nullptr;
  }
  if (!s.DirectXGebunden()) {
    s.dxDirectXExists = nullptr;
    s.dxInit = nullptr;
    s.kvdxGetDisplayModes = nullptr;
    s.kvdxSelectDisplayMode = nullptr;
  }
  if (!s.GlideGebunden() && !s.DirectXGebunden()) s = tHardwareSchnittstelle{};
  return s;
}

bool g_gebunden = false;
tHardwareSchnittstelle g_schnittstelle;

// What a kind can do, asked once per run.
struct tArtZustand {
  bool Getestet = false, Verfuegbar = false, ExtraMonitor = false, Drittes = false, ImFenster = false;
};
tArtZustand g_arten[2];

// The back-end as last initialised.
struct tBackend {
  bool Erstmals = true;
  int32_t Art = -1;
  bool Initialisiert = false;
  bool Nur640 = false;
  RamStruct* Puffer = nullptr;
  int32_t Breite = 0, Hoehe = 0, Tiefe = 16;
  bool ImFenster = false;
};
tBackend g_backend;
int32_t g_dxIndex = 0;
tHardwareImFensterMeldung g_meldung = nullptr;
HWND g_vordergrund = nullptr;

bool GueltigeArt(int32_t art) { return art == 0 || art == 1; }

void ArtTesten(int32_t art, tArtZustand& z) {
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  z = tArtZustand{};
  z.Getestet = true;
  z.Drittes = true;
  RamStruct* puffer = nullptr;
  int32_t b = 0, h = 0, imFenster = 0;
  if (art == 0) {
    z.Verfuegbar = s.GlideGebunden() && s.kvVooDooExits() != 0;
    const bool init = z.Verfuegbar && s.kvVooDooInit(1, &puffer, &b, &h, &imFenster, 0) != 0;
    z.ExtraMonitor = init && imFenster == 0;
    z.ImFenster = init && imFenster != 0;
  } else {
    z.Verfuegbar = s.DirectXGebunden() && s.dxDirectXExists() != 0;
    z.ImFenster = z.Verfuegbar && s.dxInit(&puffer, &b, &h, &imFenster) != 0 && imFenster != 0;
  }
}

const tArtZustand& Art(int32_t art) {
  tArtZustand& z = g_arten[art];
  if (!z.Getestet) ArtTesten(art, z);
  return z;
}

bool GlideInitialisieren(bool erzwingen) {
  const tHardwareEinstellungen& e = HardwareEinstellungen;
  const bool nur640 = e.Breite == 640 && e.Hoehe == 480;
  if (!erzwingen && !g_backend.Erstmals && g_backend.Art == 0 && nur640 == g_backend.Nur640)
    return g_backend.Initialisiert;
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  RamStruct* puffer = nullptr;
  int32_t b = 0, h = 0, imFenster = 0;
  const bool ok = HardwareArtVerfuegbar(0) &&
                  s.kvVooDooInit(1, &puffer, &b, &h, &imFenster, nur640 ? 1 : 0) != 0;
  g_backend.Nur640 = nur640;
  g_backend.ImFenster = ok && imFenster != 0 && e.ImFenster;
  g_backend.Initialisiert = ok;
  g_backend.Puffer = ok ? puffer : nullptr;
  g_backend.Breite = ok ? b : 0;
  g_backend.Hoehe = ok ? h : 0;
  return ok;
}

bool DirectXInitialisieren(bool erzwingen) {
  if (!erzwingen && !g_backend.Erstmals && g_backend.Art == 1) return g_backend.Initialisiert;
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  RamStruct* puffer = nullptr;
  int32_t b = 0, h = 0, imFenster = 0;
  const bool ok = HardwareArtVerfuegbar(1) && s.dxInit(&puffer, &b, &h, &imFenster) != 0;
  g_backend.ImFenster = ok && imFenster != 0;
  g_backend.Initialisiert = ok;
  g_backend.Puffer = ok ? puffer : nullptr;
  g_backend.Breite = ok ? b : 0;
  g_backend.Hoehe = ok ? h : 0;
  return ok;
}

tDisplayModus Bildschirm16() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 16};
}
}  // namespace

bool tHardwareSchnittstelle::GlideGebunden() const {
  return kvVooDooExits && kvVooDooInit && kvVooDooSetUse && kvVooDooDispOnOff && kvVooDooExit;
}

bool tHardwareSchnittstelle::DirectXGebunden() const {
  return dxDirectXExists && dxInit && kvdxGetDisplayModes && kvdxSelectDisplayMode &&
         kvVooDooSetUse && kvVooDooDispOnOff;
}

const tHardwareSchnittstelle& HardwareSchnittstelle() {
  if (!g_gebunden) {
    g_schnittstelle = EngineBinden();
    g_gebunden = true;
  }
  return g_schnittstelle;
}

void HardwareSchnittstelleSetzen(const tHardwareSchnittstelle* s) {
  g_schnittstelle = s ? *s : EngineBinden();
  g_gebunden = true;
  g_arten[0] = g_arten[1] = tArtZustand{};
  g_backend = tBackend{};
  g_dxIndex = 0;
  HardwareNutzungVergessen();
  HardwareWarnungenVergessen();
}

// ---- availability and choice ----------------------------------------------------------------
bool HardwareArtVerfuegbar(int32_t art) { return GueltigeArt(art) && Art(art).Verfuegbar; }

bool Hardware3DVerfuegbar() { return HardwareArtVerfuegbar(0) || HardwareArtVerfuegbar(1); }

int32_t HardwareArtWaehlen(int32_t art) {
  if (HardwareArtVerfuegbar(art)) return art;
  for (int32_t k = 0; k <= 1; ++k)
    if (HardwareArtVerfuegbar(k)) return k;
  return art;
}

bool HardwareArtPruefen(tHardwareEinstellungen& e) {
  if (HardwareArtVerfuegbar(e.Art)) return false;
  e.Art = static_cast<uint8_t>(HardwareArtWaehlen(e.Art));
  return true;
}

namespace {
bool g_letztesImFenster = false;
}

void HardwareEinstellungenVorbereiten() {
  tHardwareEinstellungen& e = HardwareEinstellungen;
  const tDisplayModus schirm = Bildschirm16();
  e = tHardwareEinstellungen{};
  e.Breite = schirm.Breite;
  e.Hoehe = schirm.Hoehe;
  e.BPS = schirm.Bits;
  HardwareEinstellungenLesen(e);
  HardwareArtPruefen(e);
  g_letztesImFenster = HardwareImFenster(true);
}

bool ExtraMonitorMoeglich(int32_t art) { return HardwareArtVerfuegbar(art) && Art(art).ExtraMonitor; }

bool ImFensterMoeglich(int32_t art) { return HardwareArtVerfuegbar(art) && Art(art).ImFenster; }

bool HardwareImFenster(bool einstellungBeachten) {
  const tHardwareEinstellungen& e = HardwareEinstellungen;
  return ImFensterMoeglich(e.Art) && (e.ImFenster || !einstellungBeachten);
}

bool HardwareAufExtraMonitor(bool einstellungBeachten) {
  const tHardwareEinstellungen& e = HardwareEinstellungen;
  return ExtraMonitorMoeglich(e.Art) && (e.ExtraMonitor || !einstellungBeachten);
}

bool HardwareIstDirectX() { return HardwareEinstellungen.Art == 1; }

// ---- the back-end ---------------------------------------------------------------------------
bool HardwareInitialisieren(bool erzwingen) {
  const int32_t art = HardwareEinstellungen.Art;
  // Another kind than last time starts afresh.
  if (art != g_backend.Art) g_backend.Erstmals = true;
  const bool ok = art == 0 ? GlideInitialisieren(erzwingen) : DirectXInitialisieren(erzwingen);
  g_backend.Erstmals = false;
  g_backend.Art = art;
  return ok;
}

bool HardwareGroesse(int32_t& breite, int32_t& hoehe) {
  if (!HardwareInitialisieren(false)) return false;
  breite = g_backend.Breite;
  hoehe = g_backend.Hoehe;
  return true;
}

bool GlideBeenden() {
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  if (g_backend.Art != 0 || !g_backend.Initialisiert || !s.kvVooDooExit) return false;
  s.kvVooDooExit();
  g_backend = tBackend{};
  return true;
}

RamStruct* HardwarePuffer() { return HardwareInitialisieren(false) ? g_backend.Puffer : nullptr; }

bool IstHardwarePuffer(const RamStruct* puffer) {
  return puffer && g_backend.Initialisiert && puffer == g_backend.Puffer;
}

void HardwareImFensterMeldungSetzen(tHardwareImFensterMeldung meldung) { g_meldung = meldung; }

bool HardwareEinstellungenAnwenden(bool benachrichtigen) {
  const bool ok = HardwareInitialisieren(true);
  if (benachrichtigen) {
    g_letztesImFenster = HardwareImFenster(true);
    if (g_meldung) g_meldung(g_letztesImFenster);
  }
  return ok;
}

void VordergrundFensterMerken(HWND fenster) { g_vordergrund = fenster; }

bool HardwareAnzeigeAnAus(bool an, bool vollbild, HWND fenster) {
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  if (an) {
    HardwareInitialisieren(true);
    if (HardwareIstDirectX()) {
      const tHardwareEinstellungen& e = HardwareEinstellungen;
      DirectXModusWaehlen(vollbild, {e.Breite, e.Hoehe, e.BPS});
    }
  }
  if (!s.kvVooDooDispOnOff) return false;
  bool ok = false;
  try {
    ok = s.kvVooDooDispOnOff(an ? 1 : 0, fenster) != 0;
  } catch (...) {
    ok = false;  // a driver's failure is a refusal, not the program's end
  }
  if (an && vollbild && fenster && g_vordergrund && IsWindow(g_vordergrund))
    SetForegroundWindow(g_vordergrund);
  return ok;
}

// ---- display modes --------------------------------------------------------------------------
void DirectXModusWaehlen(bool vollbild, const tDisplayModus& gewuenscht) {
  const tHardwareSchnittstelle& s = HardwareSchnittstelle();
  if (!s.DirectXGebunden()) return;
  tDisplayModus* liste = nullptr;
  int32_t anzahl = 0;
  if (vollbild && s.kvdxGetDisplayModes(&liste, &anzahl) && liste) {
    g_dxIndex = 0;
    for (int32_t i = 0; i < anzahl; ++i) {
      if (liste[i].Breite != gewuenscht.Breite || liste[i].Hoehe != gewuenscht.Hoehe) continue;
      g_dxIndex = i;
      if (liste[i].Bits == gewuenscht.Bits) break;
    }
  }
  s.kvdxSelectDisplayMode(vollbild ? 1 : 0, g_dxIndex);
}

int32_t DirectXModusGewaehlt() { return g_dxIndex; }

bool DirectXModusListe(int32_t art, tDisplayModus*& liste, int32_t& anzahl) {
  liste = nullptr;
  anzahl = 0;
  tDisplayModus modi[2] = {Bildschirm16(), {640, 480, 16}};
  const tDisplayModus* quelle = modi;
  int32_t n = 2;
  if (art != 0) {
    const tHardwareSchnittstelle& s = HardwareSchnittstelle();
    tDisplayModus* dx = nullptr;
    n = 0;
    if (!s.DirectXGebunden() || !s.kvdxGetDisplayModes(&dx, &n) || !dx || n < 1) return false;
    quelle = dx;
  }
  auto* kopie = static_cast<tDisplayModus*>(GlobalAlloc(GPTR, sizeof(tDisplayModus) * n));
  if (!kopie) return false;
  std::memcpy(kopie, quelle, sizeof(tDisplayModus) * n);
  liste = kopie;
  anzahl = n;
  return true;
}

void DirectXModusListeFreigeben(tDisplayModus*& liste) {
  if (liste) GlobalFree(liste);
  liste = nullptr;
}

int32_t DirectXModusSuchen(const tDisplayModus* liste, int32_t anzahl, const tDisplayModus& gewuenscht) {
  if (!liste) return -1;
  int32_t groesse = -1;
  for (int32_t i = 0; i < anzahl; ++i) {
    if (liste[i].Breite != gewuenscht.Breite || liste[i].Hoehe != gewuenscht.Hoehe) continue;
    if (liste[i].Bits == gewuenscht.Bits) return i;
    groesse = i;
  }
  return groesse;
}

int32_t DirectXModusIndex(const tDisplayModus* liste, int32_t anzahl, const tDisplayModus& gewuenscht) {
  if (!liste || anzahl < 1) return -1;
  int32_t i = DirectXModusSuchen(liste, anzahl, gewuenscht);
  if (i < 0) i = DirectXModusSuchen(liste, anzahl, Bildschirm16());
  return i < 0 ? 0 : i;
}
