// Steps all window generators share: reveal width, mitre shifts, rebate distances, segmental
// arches, the reference point, the sills, and reading the construction defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FensterKonst.h"
#include "OvAusb.h"
#include "OvUtil.h"

namespace ovausb {

constexpr double kGenEps = 1e-6;

// Reveal width at the frame plane (centimetres), 0 without wall segments.
double LaibungsbreiteAmAnschlag(const FensterKonstDaten& r, const FensterSegment* segment);

struct Gehrungsversatz {
    double links = 0, rechts = 0;
};
Gehrungsversatz GehrungBeiTiefe(const FensterKonstDaten& r, double tiefe);

struct Anschlagabstaende {
    double links = 0, rechts = 0, oben = 0, unten = 0;
};
// Left, right and top rebates when the record has a rebate; the bottom one is the caller's.
Anschlagabstaende AnschlagAbstaende(const FensterKonstDaten& r);

// The n - 1 points of a segmental arch from a to b with that rise, bulging to the right of a->b.
void BogenPunkte(const KonturPunkt& a, const KonturPunkt& b, double stich, int n,
                 std::vector<KonturPunkt>& punkte);
// The total arch angle over a chord (degrees).
double BogenWinkel(double sehne, double stich);

void BezugspunktSetzen(FensterKonstDaten& r);
// Outside and inside sill sizes; true when the sills were computed.
bool FensterbaenkeBerechnen(FensterKonstDaten& r, double laibung);

// The dialog library's text of that number, else the given one.
const char* Text(int32_t id, const char* fallback);

// The program's settings file, opened read-only when the dialog library names one.
class Einstellungen {
public:
    Einstellungen();
    ~Einstellungen();
    Einstellungen(const Einstellungen&) = delete;
    Einstellungen& operator=(const Einstellungen&) = delete;
    bool Offen() const { return m_ini != nullptr; }
    bool Double(const char* section, const char* key, double& value);
    bool Long(const char* section, const char* key, int32_t& value);
    bool TexProps(const char* section, const char* key, tDlgTextureProps& value);
    // Up to count numbers; those missing at the list's end count as 0.
    bool Doubles(const char* section, const char* key, double* values, int count);
    bool Pen(const char* section, const char* key, uint8_t* pen12);
    // A text of at most maxBytes (terminator included); false when missing or empty.
    bool String(const char* section, const char* key, std::string& value, int maxBytes = 260);

private:
    mini_handle m_ini = nullptr;
};

// Built-in wall and rebate values of every constructed kind with rebates: no rebate, sill
// height 90, wall 24, rebate depth default 11.5, rebate widths 6.25.
void WandUndAnschlagGrundwerte(FensterKonstDaten& r);
// Built-in values the standard and general windows share: wall, rebates, frame, sills.
void GemeinsameGrundwerte(FensterKonstDaten& r);
// The four rebate widths (left, right, top, bottom) of a section.
void AnschlagbreitenLesen(FensterKonstDaten& r, Einstellungen& ini, const char* section);
// Reads the keys the standard and general windows share from their section; breite is the
// offset of the type's width field.
void GemeinsameSchluesselLesen(FensterKonstDaten& r, Einstellungen& ini, const char* section,
                               int breite);
// Reads the wall properties and the first three texture records of a record's section.
void GemeinsameVorgabenLesen(FensterKonstDaten& r, Einstellungen& ini, const char* section);

void Meldung(const char* text, const char* source, int line);

}  // namespace ovausb
