// Door extensions: outside libraries that add folders of door frames to the door catalogue.
// The program loads each library, lets it register its folders through a callback and answers
// its questions about the frames of those folders.
#pragma once
#include <windows.h>
#include <cstdint>

#include "BPObjekt.h"

class tTuerenErweiterer;

// The door manager's way of taking a folder the library registers: gives non-zero with the
// folder's catalogue (the manager cookie) and its frame count, or 0.
using tTuerOrdnerRegistrierung = int32_t (*)(void* daten, tTuerenErweiterer* erweiterer, const void* kennung,
                                             const char* wurzel, HBITMAP bild, const char* tip,
                                             int32_t sortierklasse, FARPROC dialog, void** manager,
                                             int32_t* rahmenzahl);

class tTuerenErweiterer : public TBPObject {
 public:
  // A library extension; nil when the library cannot be loaded or lacks "RegisterDoors".
  static tTuerenErweiterer* AusDLL(const char* ordner, const char* einstellung, const char* bibliothek);
  virtual bool Connect(tTuerOrdnerRegistrierung registrierung, void* daten) = 0;
};

class tTuerenErweitererImpl : public tTuerenErweiterer {
 public:
  explicit tTuerenErweitererImpl(const char* ordner);
  ~tTuerenErweitererImpl() override;
  const char* Ordner() const { return ordner_; }

 private:
  char* ordner_;
};

class tTuerenErweitererDLL : public tTuerenErweitererImpl {
 public:
  tTuerenErweitererDLL(const char* ordner, const char* einstellung, HMODULE modul, FARPROC registrieren,
                       FARPROC dialog);
  ~tTuerenErweitererDLL() override;
  bool Connect(tTuerOrdnerRegistrierung registrierung, void* daten) override;
  const char* Einstellung() const { return einstellung_; }
  FARPROC OpenDoorDlg() const { return dialog_; }

  // Called by the library while it registers; 0 outside a registration.
  static int32_t RegisterDir(const void* kennung, const char* wurzel, HBITMAP bild, const char* tip,
                             int32_t sortierklasse, int32_t eigenerDialog, void** manager, int32_t* rahmenzahl);

 private:
  HMODULE modul_;
  FARPROC registrieren_;
  FARPROC dialog_;
  char* einstellung_;
};

// What GetDoorInfo fills about a frame: the 32-bit layout's fields in order, its two name
// pointers at their natural 64-bit places.
struct tTuerInfo {
  int32_t Rahmen = 0;
  int32_t Frei[2] = {};
  float Winkel[2] = {};          // the leaves' default opening angles in radians
  float Breite = 0, Hoehe = 0;   // the frame's opening
  int32_t Werte[3] = {};
  const char* Datei = nullptr;
  const char* Name = nullptr;
  int32_t Reihen = 0;
  int32_t Blaetter[2] = {};
};
// What GetBlattInfo fills about a leaf.
struct tBlattInfoSatz {
  const char* Datei = nullptr;
  const char* Name = nullptr;
};

// The door manager's answers to the questions a library asks about the frames of its folders
// (each checks the manager cookie first). Without them every question is answered as unknown.
struct tTuerenAbfragen {
  int32_t (*DoorIDFromFilename)(void* manager, const char* datei) = nullptr;
  const char* (*FilenameFromID)(void* manager, int32_t rahmen) = nullptr;
  int32_t (*GetDoorInfo)(void* manager, int32_t rahmen, void* satz) = nullptr;
  int32_t (*GetBlattInfo)(void* manager, int32_t rahmen, int32_t reihe, int32_t blatt, void* satz) = nullptr;
};
void TuerenAbfragenSetzen(const tTuerenAbfragen& abfragen);
const tTuerenAbfragen& TuerenAbfragen();

// The record handed to "RegisterDoors": the door folder, the settings value and the callbacks,
// pointer-sized fields in this order.
struct tTuerRegistrierung {
  const char* Ordner;
  const char* Einstellung;
  decltype(&tTuerenErweitererDLL::RegisterDir) RegisterDir;
  int32_t (*DoorIDFromFilename)(void* manager, const char* datei);
  const char* (*FilenameFromID)(void* manager, int32_t rahmen);
  int32_t (*GetDoorInfo)(void* manager, int32_t rahmen, void* satz);
  int32_t (*GetBlattInfo)(void* manager, int32_t rahmen, int32_t reihe, int32_t blatt, void* satz);
};
