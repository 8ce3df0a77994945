// Image filter plug-ins (".8bf" files in the program folder's "PSPlugIns"): one loaded filter per
// object, the collection of the filters found at start, and the progress shown while one runs.
#pragma once
#include "BPObjekt.h"

#include <cstdint>

class PSFilter_;

class tPSPlugInInterface : public TBPObject {
 public:
  // A filter from `datei`; nil when it is not a usable filter or lies outside the plug-in folder.
  static tPSPlugInInterface* Erzeugen(const char* datei);

  // Virtual operations in slot order.
  virtual PSFilter_* DasHandle() = 0;
  virtual const char* DieKategorie() = 0;
  virtual const char* DerName() = 0;
  virtual bool IstAktuelles() = 0;
  virtual bool kannWiederholen() = 0;
  // Runs the filter over a 32-bit image (`proZeile` bytes from row to row); the result image
  // belongs to the utility library (`FreeGotPSFilterImage`). False leaves the image unchanged.
  virtual bool ApplyPSFilter(bool wiederholen, const uint8_t* bild, int32_t breite, int32_t hoehe, int32_t proZeile,
                             uint8_t*& ergebnis) = 0;
  virtual bool FreeGotPSFilterImage(uint8_t*& bild) = 0;
};

class tPSPlugInImpl : public tPSPlugInInterface {
 public:
  ~tPSPlugInImpl() override;
  uint8_t Aktuell = 0;
  PSFilter_* Handle = nullptr;
  char* Kategorie = nullptr;  // owned by the utility library
  char* Name = nullptr;

  PSFilter_* DasHandle() override { return Handle; }
  const char* DieKategorie() override { return Kategorie; }
  const char* DerName() override { return Name; }
  bool IstAktuelles() override { return Aktuell != 0; }
  bool kannWiederholen() override;
  bool ApplyPSFilter(bool wiederholen, const uint8_t* bild, int32_t breite, int32_t hoehe, int32_t proZeile,
                     uint8_t*& ergebnis) override;
  bool FreeGotPSFilterImage(uint8_t*& bild) override;

 private:
  friend class tPSPlugInInterface;
  tPSPlugInImpl() = default;
};

class tPSPlugInSammlung : public TCollection {
 public:
  static tPSPlugInSammlung* Erzeugen();
  virtual tPSPlugInInterface* PlugInNr(int32_t index) = 0;

 protected:
  tPSPlugInSammlung() : TCollection(true, 20, 10) {}
};

class tPSPlugInSammlungImpl : public tPSPlugInSammlung {
 public:
  tPSPlugInInterface* PlugInNr(int32_t index) override { return static_cast<tPSPlugInInterface*>(At(index)); }
};

// The plug-in folder: "PSPlugIns" in the program folder, ending with a backslash.
const char* PSPlugInOrdner();
// Loads every filter of the plug-in folder (one per "*.8bf" file, in name order) into the
// collection; the first that loads becomes the current one. Answers the number loaded.
int32_t PSPlugInsLaden(tPSPlugInSammlung* sammlung);
// Runs a filter as the view managers do: the filter's progress on the status line and the
// hourglass, both ended afterwards whether the filter succeeded or not.
bool PSPlugInAnwenden(tPSPlugInInterface* filter, bool wiederholen, const uint8_t* bild, int32_t breite, int32_t hoehe,
                      int32_t proZeile, uint8_t*& ergebnis);
