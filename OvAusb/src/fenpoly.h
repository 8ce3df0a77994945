// The polygon elements of constructed windows.
#pragma once

#include <array>
#include <vector>

#include "FensterKonst.h"
#include "OvAusb.h"
#include "pele.h"

namespace ovausb {

// Element kinds of the window parts.
namespace ek {
constexpr int Rahmen = 70, Fluegel = 71, BankInnen = 72, BankAussen = 73, Glas = 74, Griff = 76,
              Band = 77, FuellungInnen = 79, FuellungAussen = 80, Loch = 208, Oeffnungsfuellung = 209,
              Symbollinie = 210, Marker = 300;
}

// The window's elements use three fields of the store's records for their own data.
inline int& FluegelNummer(PolyEle& e) { return e.objectKind; }  // -1: none
inline int& SlabIndex(PolyEle& e) { return e.value2; }
inline int& FuellungsArt(PolyEle& e) { return e.value1; }

// Adds a prism over a polygon of the window plane (x, z) between two depths; null on failure.
PolyEle* PrismaElement(int kind, const std::vector<std::array<double, 2>>& polygon, double y0,
                       double y1, PolyElemente& liste);

// Builds the elements of a record (types 3 and 5 here); 1 on success.
int ParametrischeElemente(FensterKonstDaten& r, const FensterSegment* segment,
                          PolyElemente& liste);

// Builds the window's engine object from its elements; error -1 on failure, 0 otherwise.
void FensterRenderSlabs(PolyElemente& liste, const std::vector<tDlgTextureProps>& texturen,
                        kvobjtyp** objekt, kv_slap_info_typ* info, int* fehler);

int PolyElementeBauen(FensterHandle& h, const FensterSegment* segment, const void* anzeige,
                      PolyElemente& liste);
void PolyElementeFreigeben(PolyElemente& liste);
int FensterBauen(FensterHandle& h, const FensterSegment* segment, const void* anzeige,
                 FensterErgebnis* ergebnis, bool teilObjekt);

}  // namespace ovausb
