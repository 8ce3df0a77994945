// Small services: a growable list of 32-bit element ids, the DrawDib binding by name, the
// screen's DIB abilities and string resources with "|"-separated parts.
#pragma once
#include <windows.h>
#include <cstdint>

class tEIDListe {
 public:
  // Construction fails (std::bad_alloc) when the array cannot be allocated.
  explicit tEIDListe(int32_t kapazitaet);
  ~tEIDListe();
  tEIDListe(const tEIDListe&) = delete;
  tEIDListe& operator=(const tEIDListe&) = delete;

  int32_t Anzahl() const { return anzahl_; }
  int32_t Kapazitaet() const { return kapazitaet_; }
  bool Hinzufuegen(int32_t id);   // grows by one entry when full; false when that fails
  int32_t At(int32_t index) const;  // -1 outside 0 .. count - 1
  bool Leeren();
  bool LoescheAt(int32_t index);
  bool Entferne(int32_t id);     // the first occurrence
  bool Enthaelt(int32_t id) const;
  tEIDListe* Kopie() const;      // capacity = count (5 when empty); nil on failure

 private:
  int32_t* werte_ = nullptr;  // global memory
  int32_t kapazitaet_ = 0;
  int32_t anzahl_ = 0;
  friend bool KopiereVon(tEIDListe& ziel, const tEIDListe& quelle);
};
bool KopiereVon(tEIDListe& ziel, const tEIDListe& quelle);
bool GleicheEIDListen(const tEIDListe& a, const tEIDListe* b);

// DrawDib of Video for Windows, bound by name.
struct tDrawDib {
  HANDLE Kontext = nullptr;
  FARPROC Open = nullptr, Close = nullptr, Draw = nullptr, Realize = nullptr;
  HMODULE Bibliothek = nullptr;
};
extern FARPROC DrawDibSetPaletteEinsprung;
extern FARPROC DrawDibGetPaletteEinsprung;
void DrawDibLaden(tDrawDib& d, bool& ok);
void DrawDibEntladen(tDrawDib& d);

// Loads an object file through the 3D engine (3D Studio files allowed). The transform is the
// 64-byte record the engine fills while loading; it gets a copy, so the caller's stays as it
// is. objekt receives the new object (null on failure), groesse its size. The engine's answer.
struct kvobjtyp;
int ObjektDateiLaden(const char* dateiname, const void* trafo, kvobjtyp** objekt, uint32_t* groesse);

// Whether the screen can take 16- and 32-bit DIBs directly.
void DIBDirektFaehig(bool& bit16, bool& bit32);

// The part before the first "|" of a string resource (new[] copy or nil when empty/missing).
void ResTextErsterTeil(int id, char*& text);
// The parts before the first and between the first and the second "|".
void ResTextZweiTeile(int id, char*& erster, char*& zweiter);
