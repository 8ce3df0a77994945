// The claddings of a storey's masonry when the building is shown from outside: the visible
// pieces of the walls where roofs cut them, the closures on top of the walls (and under them
// where no storey follows), and the floor and ceiling planes between storeys. Each cladding is a
// roof clipper for one contour of a room: it clips the contour, less the room's inner rooms, at
// the building's roofs between two levels and turns the results into faces.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Dachclipper.h"
#include "Mauerwerkadder.h"

class tkvKontur;
class tkvRaum;
class tkvEinGeschoss;

// The materials of the room being built that receive the floor, wall and ceiling faces.
struct tVerkleidungsziele {
    int32_t Boden = 0, Wand = 0, Decke = 0;
};

class tMauerwerkClipper : public tovpDachclipper {
public:
    tMauerwerkClipper(tkvKontur* kontur, tkvRaum* raum, int32_t anzahl);
    tkvKontur* dieKontur = nullptr;   // not owned
    tkvRaum* derRaum = nullptr;       // the room the contour is a hole of

    virtual void AktualisierenEX(const Dachliste& daecher) { (void)daecher; }
    virtual void Aktualisieren(const Dachliste& daecher) = 0;
    virtual void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben, int32_t ziel) = 0;
    virtual void StueckeRausSchneiden(tMauerwerkAdder& adder, bool oben);
    virtual void RaumloecherEintragen(tMauerwerkAdder& adder, bool oben);
    virtual bool BinAnDerDecke() const = 0;

    // Makes a cladding of class T for the contour (a hole contour of raum) and clips it; nil
    // when the contour has no room. erweitert: inner rooms and wall outlines take part.
    template <class T>
    static std::unique_ptr<T> Erzeugen(tkvKontur* kontur, tkvRaum* raum, const Dachliste& daecher, bool erweitert) {
        if (!kontur || !raum) return nullptr;
        auto c = std::make_unique<T>(kontur, raum, AnzahlEingaben(*kontur, *raum, erweitert));
        c->Einrichten(daecher, erweitert);
        return c;
    }
    // The rooms inside the contour whose nearest surrounding room is raum.
    static std::vector<tkvRaum*> Innenraeume(const tkvKontur& kontur, const tkvRaum& raum);

protected:
    int32_t WandregelFuer(int32_t wandID, int32_t dachID) const override;
    float Niveau(int32_t art) const;
    bool HatInnenraeume() const { return !innenraeume_.empty(); }
    // Every side piece as one face.
    void SeitenVerkleiden(tMauerwerkAdder& adder, int32_t ziel);
    void DeckeVerkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* nachbar, int32_t ziel, bool mitRaeumen);
    void BodenVerkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* nachbar, int32_t ziel, bool mitRaeumen);
    void VerkleideEbene(tMauerwerkAdder& adder, const tDachclipErgebnis& e, float z, int32_t ziel,
                        tkvEinGeschoss* nachbar, bool oben, bool mitRaeumen);
    // The clip between two levels (0 raw floor, 1 finished floor, 3 under the ceiling, 4 top).
    void ClipZwischen(const Dachliste& daecher, bool mitIDs, int32_t von, int32_t bis, bool a, bool stuecke, bool b,
                      bool kanten);
    // The same parts again at the band set, from the contour alone.
    void NachClip(const Dachliste& daecher, bool mitIDs, bool a, bool b);

private:
    static int32_t AnzahlEingaben(const tkvKontur& kontur, const tkvRaum& raum, bool erweitert);
    void Einrichten(const Dachliste& daecher, bool erweitert);
    void EbeneSchliessen(tMauerwerkAdder& adder, float z, int32_t ziel, bool oben);
    std::vector<tkvRaum*> innenraeume_;
};

// Floors and ceilings: the inner rooms are entered into them as holes that look into the room.
class tBodenDeckenVerkleider : public tMauerwerkClipper {
public:
    using tMauerwerkClipper::tMauerwerkClipper;
    void RaumloecherEintragen(tMauerwerkAdder& adder, bool oben) override;
};

// The closure on top of the walls where no storey follows.
class tDeckenAbschlussVerkleider : public tBodenDeckenVerkleider {
public:
    using tBodenDeckenVerkleider::tBodenDeckenVerkleider;
    void AktualisierenEX(const Dachliste& daecher) override;
    void Aktualisieren(const Dachliste& daecher) override;
    void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben, int32_t ziel) override;
    bool BinAnDerDecke() const override { return true; }

protected:
    void Clip(const Dachliste& daecher, bool mitIDs);
};

// The closure under the walls where no storey is below.
class tBodenAbschlussVerkleider : public tDeckenAbschlussVerkleider {
public:
    using tDeckenAbschlussVerkleider::tDeckenAbschlussVerkleider;
    void AktualisierenEX(const Dachliste& daecher) override;
    void Aktualisieren(const Dachliste& daecher) override;
    void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben, int32_t ziel) override;
    bool BinAnDerDecke() const override { return false; }

private:
    void ClipBoden(const Dachliste& daecher, bool mitIDs);
};

// The ceiling plane between this storey and the one above.
class tDeckenverkleider : public tBodenDeckenVerkleider {
public:
    using tBodenDeckenVerkleider::tBodenDeckenVerkleider;
    void AktualisierenEX(const Dachliste& daecher) override { Aktualisieren(daecher); }
    void Aktualisieren(const Dachliste& daecher) override;
    void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben, int32_t ziel) override;
    bool BinAnDerDecke() const override { return true; }
};

// The floor plane between this storey and the one below.
class tBodenVerkleider : public tDeckenverkleider {
public:
    using tDeckenverkleider::tDeckenverkleider;
    void Aktualisieren(const Dachliste& daecher) override;
    void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben, int32_t ziel) override;
    bool BinAnDerDecke() const override { return false; }
};

// The pieces of the walls between finished floor and ceiling that roofs leave visible.
class tMauerVerkleider : public tMauerwerkClipper {
public:
    using tMauerwerkClipper::tMauerwerkClipper;
    void AktualisierenEX(const Dachliste& daecher) override;
    void Aktualisieren(const Dachliste& daecher) override;
    void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben, int32_t ziel) override;
    bool BinAnDerDecke() const override { return true; }
};

// All claddings of one contour; ceiling and floor planes only for the outlines of the flat.
class tMauerwerkVerkleider {
public:
    tMauerwerkVerkleider(tkvKontur* kontur, tkvRaum* raum, const Dachliste& daecher);
    void Aktualisieren(const Dachliste& daecher);
    void Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben,
                    const tVerkleidungsziele& ziele);
    tkvKontur* dieKontur = nullptr;
    std::unique_ptr<tDeckenAbschlussVerkleider> derDAbschlussverkleider;
    std::unique_ptr<tBodenAbschlussVerkleider> derBAbschlussverkleider;
    std::unique_ptr<tDeckenverkleider> derDeckenVerkleider;
    std::unique_ptr<tBodenVerkleider> derBodenVerkleider;
    std::unique_ptr<tMauerVerkleider> derMauerVerkleider;
};

// One cladding set per hole contour of a room.
class tMehrereMauerwerkVerkleider {
public:
    tMehrereMauerwerkVerkleider(tkvRaum* raum, const Dachliste& daecher);
    void Aktualisieren(const Dachliste& daecher);
    void Verkleiden(tkvEinGeschoss* unten, tkvEinGeschoss* oben, const tVerkleidungsziele& ziele);
    int32_t Anzahl() const { return static_cast<int32_t>(dieVerkleider.size()); }
    tkvRaum* derRaum = nullptr;
    std::vector<std::unique_ptr<tMauerwerkVerkleider>> dieVerkleider;
};
