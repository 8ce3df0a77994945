// The geometric kernel of the shape library: segments (line pieces and elliptic arcs), contours
// and the shape object, with bounds, approximation by polygons, transformation and the inside
// test. World coordinates are floats with y up; angles are radians.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ovshape {

constexpr float kTol = 1e-5f;
constexpr float kKeinWert = 3.4028235e38f;
constexpr float k2Pi = 6.2831855f;
constexpr float kPi = 3.1415927f;

struct Pt {
    float x = 0, y = 0;
};
bool Gleich(const Pt& a, const Pt& b);
float Abstand(const Pt& a, const Pt& b);
bool AufStrecke(const Pt& p, const Pt& a, const Pt& b);

// A 2 x 3 affine map in the row-vector form of the flat interface: x' = m[0]x + m[3]y + m[6],
// y' = m[1]x + m[4]y + m[7].
struct Abbildung {
    float m[9];
    Pt Auf(const Pt& p) const { return {m[0] * p.x + m[3] * p.y + m[6], m[1] * p.x + m[4] * p.y + m[7]}; }
    bool Spiegelung() const;
};

struct Grenzen {
    float links = 0, oben = 0, rechts = 0, unten = 0;   // oben is the larger y
};

// Rotation, centre, the two semi-axes and the arc's parameter angles (counter-clockwise from the
// start angle to the end angle; equal angles: the full ellipse).
struct Ellipse {
    float rot = 0, cx = 0, cy = 0, a = 0, b = 0, start = 0, ende = 0;
    Pt Punkt(float t) const;
};

constexpr uint32_t kSegGueltig = 0x4;

class Segment {
public:
    virtual ~Segment() = default;
    int32_t art = 1;   // 1 line, 2 elliptic arc
    Pt anfang, ende;
    uint32_t flags = kSegGueltig;
    Grenzen grenzen;

    virtual std::unique_ptr<Segment> Klon() const = 0;
    virtual void GrenzenAktualisieren() = 0;
    // Appends the points of the segment (see the contour's approximation).
    virtual bool Approximieren(float s, float d, std::vector<Pt>& liste, bool geschlossen) const = 0;
    virtual void Transformieren(const Abbildung& m) = 0;
    virtual bool VollEllipse() const { return false; }
    // The payload of the stored record (20 bytes for a line, 48 for an arc).
    virtual void NutzlastSchreiben(std::vector<uint8_t>& b) const = 0;
    virtual int32_t NutzlastLaenge() const = 0;
    virtual bool NutzlastLesen(const uint8_t* p) = 0;
};

class Linie : public Segment {
public:
    Linie() { art = 1; }
    Linie(const Pt& a, const Pt& e);
    std::unique_ptr<Segment> Klon() const override { return std::make_unique<Linie>(*this); }
    void GrenzenAktualisieren() override;
    bool Approximieren(float s, float d, std::vector<Pt>& liste, bool geschlossen) const override;
    void Transformieren(const Abbildung& m) override;
    void NutzlastSchreiben(std::vector<uint8_t>& b) const override;
    int32_t NutzlastLaenge() const override { return 20; }
    bool NutzlastLesen(const uint8_t* p) override;
};

class Bogen : public Segment {
public:
    Bogen() { art = 2; }
    Ellipse e;
    std::unique_ptr<Segment> Klon() const override { return std::make_unique<Bogen>(*this); }
    void GrenzenAktualisieren() override;
    bool Approximieren(float s, float d, std::vector<Pt>& liste, bool geschlossen) const override;
    void Transformieren(const Abbildung& m) override;
    bool VollEllipse() const override { return e.start == e.ende; }
    void NutzlastSchreiben(std::vector<uint8_t>& b) const override;
    int32_t NutzlastLaenge() const override { return 48; }
    bool NutzlastLesen(const uint8_t* p) override;

    // The parameter angles walked from the segment's start point to its end point.
    void Winkelfolge(float& von, float& bis) const;
    // The points of the arc for a sagitta d and a least chord s (at least 5 steps a full turn),
    // the first and last being the segment's own end points.
    std::vector<Pt> Punkte(float s, float d) const;
};

constexpr uint16_t kKonturGeschlossen = 0x1, kKonturAussen = 0x2;

class Kontur {
public:
    uint16_t flags = 0;
    std::vector<std::unique_ptr<Segment>> segmente;
    Grenzen grenzen;
    Pt mitte;

    Kontur() = default;
    Kontur(const Kontur& k);
    Kontur(Kontur&&) = default;
    Kontur& operator=(Kontur&&) = default;
    Kontur& operator=(const Kontur& k) { return *this = Kontur(k); }
    void Hinzufuegen(std::unique_ptr<Segment> s);
    bool GeschlossenPruefen();
    void GrenzenAktualisieren(bool mitMitte);
    // 1 inside, -1 on the border, 0 outside (only closed contours have an inside).
    int32_t Innerhalb(const Pt& p) const;
    // The contour as a counter-clockwise point list with tags; empty when it cannot be made.
    std::vector<Pt> AlsPolygon(float s, float d, std::vector<int32_t>* tags) const;
    void Transformieren(const Abbildung& m);
};

// A guide element kept as its stored kind letter and body (its own Part draws and edits it).
struct Leitelement {
    uint8_t art = 0;
    std::vector<uint8_t> koerper;
    void Transformieren(const Abbildung& m);
};

constexpr int32_t kEinstellungenGroesse = 532;

class Form {
public:
    Form();
    Form(const Form& f) = default;
    Form(Form&&) = default;
    Form& operator=(const Form&) = default;
    Form& operator=(Form&&) = default;
    std::vector<Leitelement> leitelemente;
    std::vector<Kontur> konturen;
    Grenzen ansicht{kKeinWert, 0, 0, 0};   // links holds no value when the shape has none
    Pt ursprung{kKeinWert, kKeinWert};
    uint8_t einstellungen[kEinstellungenGroesse];

    // Each outer contour with the contours that follow it up to the next outer one.
    std::vector<std::vector<const Kontur*>> Gruppen() const;
    bool GesamtGrenzen(Grenzen& g) const;
};

// The stored shape record.
std::vector<uint8_t> DatensatzSchreiben(const Form& f);
bool DatensatzLesen(Form& f, const uint8_t* daten, uint32_t groesse);

}  // namespace ovshape
