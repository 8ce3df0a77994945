// Small lists, the DrawDib binding, the screen's DIB abilities, string resources with parts.
#include "Kleinlisten.h"

#include "ResTexte.h"
#include "Texte.h"
#include "kvobjfile.h"

#include <cstring>
#include <new>
#include <string>

FARPROC DrawDibSetPaletteEinsprung = nullptr;
FARPROC DrawDibGetPaletteEinsprung = nullptr;

tEIDListe::tEIDListe(int32_t kapazitaet) {
  if (kapazitaet < 0) throw std::bad_alloc();
  werte_ = static_cast<int32_t*>(GlobalAlloc(GPTR, static_cast<SIZE_T>(kapazitaet > 0 ? kapazitaet : 1) * 4));
  if (!werte_) throw std::bad_alloc();
  kapazitaet_ = kapazitaet;
}

tEIDListe::~tEIDListe() {
  if (werte_) GlobalFree(werte_);
}

bool tEIDListe::Hinzufuegen(int32_t id) {
  if (anzahl_ >= kapazitaet_) {
    auto* grown = static_cast<int32_t*>(GlobalReAlloc(werte_, static_cast<SIZE_T>(kapazitaet_ + 1) * 4, GMEM_MOVEABLE | GMEM_ZEROINIT));
    if (!grown) return false;
    werte_ = grown;
    ++kapazitaet_;
  }
  werte_[anzahl_++] = id;
  return true;
}

int32_t tEIDListe::At(int32_t i) const { return (i < 0 || i >= anzahl_) ? -1 : werte_[i]; }

bool tEIDListe::Leeren() {
  anzahl_ = 0;
  return true;
}

bool tEIDListe::LoescheAt(int32_t i) {
  if (i < 0 || i >= anzahl_) return false;
  memmove(werte_ + i, werte_ + i + 1, static_cast<size_t>(anzahl_ - i - 1) * 4);
  --anzahl_;
  return true;
}

bool tEIDListe::Entferne(int32_t id) {
  for (int32_t i = 0; i < anzahl_; ++i)
    if (werte_[i] == id) return LoescheAt(i);
  return false;
}

bool tEIDListe::Enthaelt(int32_t id) const {
  for (int32_t i = 0; i < anzahl_; ++i)
    if (werte_[i] == id) return true;
  return false;
}

tEIDListe* tEIDListe::Kopie() const {
  try {
    auto* c = new tEIDListe(anzahl_ > 0 ? anzahl_ : 5);
    KopiereVon(*c, *this);
    return c;
  } catch (...) {
    return nullptr;
  }
}

bool KopiereVon(tEIDListe& ziel, const tEIDListe& quelle) {
  if (ziel.kapazitaet_ < quelle.anzahl_) return false;
  memcpy(ziel.werte_, quelle.werte_, static_cast<size_t>(quelle.anzahl_) * 4);
  ziel.anzahl_ = quelle.anzahl_;
  return true;
}

bool GleicheEIDListen(const tEIDListe& a, const tEIDListe* b) {
  if (!b || a.Anzahl() != b->Anzahl()) return false;
  for (int32_t i = 0; i < a.Anzahl(); ++i)
    if (a.At(i) != b->At(i)) return false;
  return true;
}

void DrawDibLaden(tDrawDib& d, bool& ok) {
  d = tDrawDib{};
  d.Bibliothek = LoadLibraryA("MSVFW32.DLL");
  ok = d.Bibliothek != nullptr;
  if (ok) {
    d.Draw = GetProcAddress(d.Bibliothek, "DrawDibDraw");
    d.Realize = GetProcAddress(d.Bibliothek, "DrawDibRealize");
    d.Open = GetProcAddress(d.Bibliothek, "DrawDibOpen");
    d.Close = GetProcAddress(d.Bibliothek, "DrawDibClose");
    DrawDibSetPaletteEinsprung = GetProcAddress(d.Bibliothek, "DrawDibSetPalette");
    DrawDibGetPaletteEinsprung = GetProcAddress(d.Bibliothek, "DrawDibGetPalette");
    ok = d.Draw && d.Realize && d.Open && d.Close;
    if (ok) d.Kontext = reinterpret_cast<HANDLE (*)()>(reinterpret_cast<void (*)()>(d.Open))();
  }
  if (!ok) {
    if (d.Bibliothek) FreeLibrary(d.Bibliothek);
    d = tDrawDib{};
    DrawDibSetPaletteEinsprung = DrawDibGetPaletteEinsprung = nullptr;
  }
}

void DrawDibEntladen(tDrawDib& d) {
  if (!d.Bibliothek) return;
  if (d.Close) reinterpret_cast<BOOL (*)(HANDLE)>(reinterpret_cast<void (*)()>(d.Close))(d.Kontext);
  FreeLibrary(d.Bibliothek);
  d = tDrawDib{};
  DrawDibSetPaletteEinsprung = DrawDibGetPaletteEinsprung = nullptr;
}

void DIBDirektFaehig(bool& bit16, bool& bit32) {
  bit16 = bit32 = false;
  HDC screen = GetDC(nullptr);
  int query = QUERYDIBSUPPORT;
  if (Escape(screen, QUERYESCSUPPORT, sizeof query, reinterpret_cast<LPCSTR>(&query), nullptr) > 0) {
    for (int bits : {16, 32}) {
      BITMAPINFOHEADER h{};
      h.biSize = 40;
      h.biWidth = h.biHeight = 1;
      h.biPlanes = 1;
      h.biBitCount = static_cast<WORD>(bits);
      DWORD answer = 0;
      if (Escape(screen, QUERYDIBSUPPORT, sizeof h, reinterpret_cast<LPCSTR>(&h), &answer) > 0) {
        bool direct = answer & QDI_DIBTOSCREEN;
        (bits == 16 ? bit16 : bit32) = direct;
      }
    }
  }
  ReleaseDC(nullptr, screen);
}

namespace {


bool LoadPart(int id, std::string& text) {
  char buf[1024];
  if (!ResTextLaden(buf, sizeof buf, id)) return false;
  text.assign(buf);
  return true;
}

}  // namespace

void ResTextErsterTeil(int id, char*& text) {
  text = nullptr;
  std::string s;
  if (!LoadPart(id, s)) return;
  text = StrKopieOderNil(s.substr(0, s.find('|')).c_str());
}

void ResTextZweiTeile(int id, char*& erster, char*& zweiter) {
  erster = zweiter = nullptr;
  std::string s;
  if (!LoadPart(id, s)) return;
  size_t bar = s.find('|');
  erster = StrKopieOderNil(s.substr(0, bar).c_str());
  if (bar == std::string::npos) return;
  size_t next = s.find('|', bar + 1);
  zweiter = StrKopieOderNil(s.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1).c_str());
}

int ObjektDateiLaden(const char* dateiname, const void* trafo, kvobjtyp** objekt, uint32_t* groesse) {
  char name[256];
  kvobjfileinfotyp kopie{};
  if (trafo) std::memcpy(&kopie, trafo, sizeof kopie);
  return kvLoadObj(dateiname, name, 1, &kopie, objekt, groesse);
}
