// A Kenngott catalogue stair as its catalogue describes it: the sizes of the railing parts from
// the catalogue's settings file, the model file's step polygons, bolt, post and handrail points,
// plan outline and walking path, and the names of the 3D parts looked up in the catalogue's
// object folder. Reading failures are thrown as small integer codes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TreppenKurve.h"
#include "TreppenStufe.h"

class CTrKennGott {
public:
    CTrKennGott() = default;
    virtual ~CTrKennGott();
    CTrKennGott(const CTrKennGott&) = delete;
    CTrKennGott& operator=(const CTrKennGott&) = delete;

    // Codes the reader throws.
    enum Fehler : int {
        DateiFehlt = 2,
        KeineSteigungen = 3,
        ZuWenigEcken = 4,
        KeineStufen = 5,
        KeineEcke = 6,
        KeineSchlusskante = 8,
        KanteVerfehlt = 9,
        KeineStufenpunkte = 10,
        KeinLinienelement = 11,
        NichtAufLinie = 12,
        KeinWeg = 13,
    };

    struct Punkt {
        double x = 0, y = 0, z = 0;
        int32_t art = 0;
    };

    // Frees every list, step and curve of the last build.
    void Leeren();
    // The initial values of a build (sizes, names, click points, mirrored).
    void Grundwerte();
    bool IstSpindel() const { return ModellArt >= 1 && ModellArt <= 3; }

    // Step i's front edge in plan, its corners through the step's frame: the first edge marked 2
    // when the first edge carries a negative mark, else corner 0 to corner 1 (to the last corner
    // when mirrored). False when there is none; throws 6 for a missing step or corner.
    bool HoleVorderkante(int i, double* p1, double* p2) const;
    // Edge k of step i (corners k and k + 1, the last closing to corner 0) and its mark; throws 6.
    int HoleStufenKante(int i, int k, double* p1, double* p2) const;
    // The visible step outline in plan: side edges of each step but the last cut where the next
    // step's front edge crosses them, marked edges whole and flagged, front edges left out.
    void BaueGrundrissStrecken();
    // The three click points from the box over the plan outline and the plan segments; false
    // without a step that has a front edge.
    bool BerechneKlickpunkte();

    // The railing line with its step points and height profile (spindles: all steps but the
    // last, railing form 0); false without handrail points, posts or front edges; throws a code.
    bool BaueGelaenderlinie();
    // Queries of the parts' placement along the railing line.
    bool HoleHandlaufPunkt(int i, double* p) const;
    int HoleHandlaufArt(int i) const;
    int HolePfostenArt(int i) const;
    bool HoleUnterkantenPunkt(int i, double* station, double* hoehe) const;
    int HoleAnzahlUnterkantenPunkte() const;
    // The height of the profile at the plan point and its slope angle (radians) on the piece of
    // the line that holds it; false without a railing line, throws 12 off it.
    bool HoleHoeheUndNeigung(double x, double y, double* hoehe, double* winkel) const;
    bool HoleStationAmPunkt(double x, double y, double* station) const;
    bool HolePunktAnStation(double station, double* punkt) const;
    double HoleRichtungAmPunkt(double x, double y) const;  // degrees; 0 off the line

    // Reads the settings file; a path without a folder or a file that cannot be opened keeps
    // the defaults, as does every missing key.
    void LeseEinstellungen(const char* pfad);
    // Reads the model file (rise = Hoehe / risers; x negated when Gespiegelt); throws a code.
    void LeseModell(const char* pfad);
    // The next number of the open model file; 0 at its end.
    double LeseZahl();
    // The next raw line cut to min(laenge, 256) bytes; false at the end of the file.
    bool LeseZeile(char* text, int laenge);

    // The object names of the catalogue's parts into `name` (at least 260 bytes); true when the
    // object file exists below the catalogue's object folder.
    bool BolzenObjekt(int nummer, char* name) const;
    bool SpindelBolzenObjekt(int nummer, char* name) const;
    bool PfostenObjekt(int nummer, char* name, bool austritt) const;
    bool StabObjekt(int nummer, char* name) const;
    bool HandlaufEndeObjekt(char* name) const;

    // ---- from the stair record ----
    double Hoehe = 0;
    bool Gespiegelt = true;
    bool MitPfostenAmAustritt = false;
    int32_t GelaenderForm = 0;  // 0 steel cord, 1 Chopin, 2 Mozart, 3 Stuttgart
    std::string BolzenName, PfostenName, StaebeName;

    // ---- settings file ----
    double KordelDurchmesser = 3.5, KordelScaleU = 1, KordelScaleV = 1;
    double HandlaufBreite = 4, HandlaufDicke = 8, HandlaufDurchmesser = 3.5;
    double StufenScaleU = 1, StufenScaleV = 1, KugelDurchmesser = 6;
    std::string KugelName;
    std::string AustrittPfosten[4];
    double StuttgartPfostenDicke = 9, StuttgartPfostenBreite = 6, StuttgartHandlaufDicke = 9,
           StuttgartHandlaufBreite = 4, EckholzDicke = 5;

    // ---- model file ----
    std::string Pfad;
    int32_t ModellArt = 0;  // 0 plain, 1 spindle, 2 spindle Genf, 3 spindle Oslo, 4 wooden stringers
    int32_t AnzahlSteigungen = 0;
    double Steigung = 17.5;
    double Auftritt = 29, Stufendicke = 0, ModellWertA = 0, Handlaufhoehe = 90, Hoehenzugabe = 0,
           ModellWertB = 0;
    int32_t ModellWertC = 0;
    std::vector<std::unique_ptr<CTreppenStufe>> Stufen;
    std::vector<Punkt> Bolzen, Pfosten, Handlauf;
    std::vector<double> Grundriss;  // x, y per outline point
    double KlickX[3] = {0, 0, 0}, KlickY[3] = {0, 100, 0};
    std::unique_ptr<CTreppenKurve> Lauflinie;
    std::unique_ptr<CTreppenKurve> Gelaenderlinie;
    std::string SpindelBolzenName = "TRA_SP140";
    std::vector<CTrStrecke> GrundrissStrecken;

private:
    void Schliessen();
    int32_t LeseAnzahl(int werteJeEintrag);
    double LeseX() { return Gespiegelt ? -LeseZahl() : LeseZahl(); }
    void LeseStufen(double steigung);
    void LesePunkte(std::vector<Punkt>& punkte, bool mitEbene, int ebenenVersatz, double steigung);
    void LeseWeg();

    FILE* m_datei = nullptr;
    long m_groesse = 0;
    int m_uebersprungen = 0;
};

// The model kind of a model file's first line.
int KenngottModellArt(const char* zeile);

struct Treppen32Daten;

namespace treppe {

// The record's choices handed to the model: railing form from side 2's railing kind, height,
// mirroring, the post at the exit and the three object stems.
void KenngottModellUebernehmen(const Treppen32Daten& t, CTrKennGott& m);
// The record's symbol type from the model kind (spindles 6, the timber stringer model 9).
void KenngottSymbolTypSetzen(Treppen32Daten* t, const CTrKennGott& m);
// The library's one model, rebuilt (without the settings file and the railing line) when the
// record differs from the one it was last built from; none when the build failed.
CTrKennGott* KenngottModellAktuellAus(const char* einstellungen, Treppen32Daten* t);
CTrKennGott* KenngottModellAktuell(Treppen32Daten* t);
// The next request builds the model anew.
void KenngottModellVergessen();
// Where the stair stands in the plan: its anchor corner and the direction of corner A to B.
void KenngottPlanLage(const Treppen32Daten& t, double* x, double* y, double* winkel);
// The anchor corner in the model's own coordinates; (0, 0) without a model.
void KenngottBezugspunktAus(const char* einstellungen, Treppen32Daten* t, double* x, double* y);

// The ceiling opening: the model's plan outline, at most the first 30 points, placed like the
// stair (model read anew); false, and no points, without a model.
constexpr size_t kKenngottOeffnungsPunkte = 30;
bool KenngottOeffnungAus(const char* einstellungen, const Treppen32Daten& t, std::vector<double>& xy);
bool KenngottOeffnung(const Treppen32Daten& t, std::vector<double>& xy);

}  // namespace treppe
