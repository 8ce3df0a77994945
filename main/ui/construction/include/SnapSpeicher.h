// Where 3D objects' snap records go when a group file or the project is written, and where they
// come from when it is read: the saver numbers the records and writes one block, the loader takes
// the block and hands the records back by number. Inside a save or load bracket either the saver
// or the loader exists, never both.
//
// The block (little-endian): header size 16, total size, number n of records, size of the
// offset table 4 x n; the offset of each record from the block's start; then the records, each:
// header size 68, record size (68 + 52 x points + 52 x edges + 64 x faces), the three counts,
// the box (6 floats), the reference point (3 floats), the byte sizes of the three arrays, then
// the point, edge and face entries field by field.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kvsnap.h"

// A record's 1-based number in the saver; 0 without a saver or a record.
class tSnapObjSpeicherer {
 public:
  int32_t SnapObjSpeichern(const kvsnapobjtyp* satz);
  int32_t nByteZumSpeichern() const;
  // The whole block; false (and empty) when nothing was stored.
  bool SpeicherBesorgen(std::vector<uint8_t>& block) const;
  int32_t Anzahl() const { return static_cast<int32_t>(dieSaetze.size()); }

 private:
  std::vector<const kvsnapobjtyp*> dieSaetze;
};

class tSnapObjLader {
 public:
  // Takes the block over when every count, size and offset lies within it; otherwise false
  // with the reason, and nothing changes.
  bool AusSpeicher(const uint8_t* daten, size_t groesse, std::string& fehler);
  // The record of number 1..n, valid while the loader lives; false for other numbers.
  bool SnapObjAusSpeicher(int32_t nummer, const kvsnapobjtyp*& satz) const;
  int32_t Anzahl() const { return static_cast<int32_t>(dieSaetze.size()); }

 private:
  struct tGeladen {
    kvsnapobjtyp Satz{};
    std::vector<kvsnappnttyp> Punkte;
    std::vector<kvsnapedgetyp> Kanten;
    std::vector<kvsnapareatyp> Flaechen;
  };
  std::vector<std::unique_ptr<tGeladen>> dieSaetze;
};

// The module's bracket: NeuStarten switches storage on (and drops saver and loader); the saver
// and the loader are made on demand, only inside the bracket and only while the other one does
// not exist.
void SnapObjLaderNeuStarten();
void SnapObjLaderFreigeben();
tSnapObjLader* SnapObjLaderHolen();
tSnapObjSpeicherer* SnapObjSpeichererHolen();
int32_t SnapObjZumSpeichern(const kvsnapobjtyp* satz);
bool SnapObjAusLader(int32_t nummer, const kvsnapobjtyp*& satz);
bool SnapObjSpeicherBesorgen(std::vector<uint8_t>& block);
bool SnapObjSpeicherLaden(const uint8_t* daten, size_t groesse, std::string& fehler);
