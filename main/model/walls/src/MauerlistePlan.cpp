// The storey's walls in a plan view and raised into the engine for the 3D views.
#include "Koerper3D.h"
#include "Mauerliste.h"

#include "Kontur.h"
#include "Mauerwerkverkleider.h"
#include "Planzeichnen.h"
#include "Raum.h"
#include "Segment.h"
#include "Urmauer.h"
#include "GanzeWelt.h"
#include "kvroombuild.h"

void tkvMauerliste::MaleInDC(tExtDC& dc, const tPlanMalAuftrag& auftrag) {
    const int32_t modus = PlanMalModus(auftrag, dasGeschoss);
    tPlanMalwerte werte;
    werte.Kontext = auftrag.aktG;
    werte.Blass = (modus & kPlanMalenBlass) != 0;
    werte.Gefuellt = (modus & kPlanMalenGefuellt) != 0;
    werte.Abbildung = auftrag.Abbildung;
    MaleInDC(&dc, werte);
    // The rooms come after the walls: their labels stay readable where they reach a wall.
    if (RaumDienste().RaumtexteMalen) RaumDienste().RaumtexteMalen(*this, dc, auftrag);
}

void tkvMauerliste::FuelleRaeume(tExtDC& dc, const tPlanMalAuftrag& auftrag) {
    if (RaumDienste().RaeumeFuellen) RaumDienste().RaeumeFuellen(*this, dc, auftrag);
}

std::vector<matTyp> Raummaterialien3D() {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 0.8f;
    m.ka = 0.35f, m.kd = 0.65f, m.ks = 0;
    m.Oe = 1;
    m.texIndex = -1;
    return std::vector<matTyp>(3, m);
}

void tkvMauerliste::Raeume3DFreigeben() {
    for (kviobjtyp*& r : dieRaeume3D) kvDelRoom(&r);
    dieRaeume3D.clear();
    Raeume3DStand = -1;
}

void tkvMauerliste::Instanzen3D(std::vector<kviobjtyp*>& liste) {
    const int32_t stand = dasGeschoss ? dasGeschoss->AnzahlNeuaufbauten + dasGeschoss->AnzahlAenderungen : 0;
    if (stand != Raeume3DStand) {
        Raeume3DFreigeben();
        std::vector<matTyp> materialien = Raummaterialien3D();
        for (int32_t i = 0; i < dieKonturen.Count; ++i) {
            tkvKontur* k = Kontur(i);
            if (!k || k->AnzahlSegmente() == 0) continue;
            tkvRaum* eigner = k->derRAum();
            kviobjtyp* eigenerRaum = nullptr;
            if (eigner && !eigner->binDieWohnung() && eigner->dieKontur == k && RaumDienste().Hochziehen &&
                RaumDienste().Hochziehen(*eigner, materialien, eigenerRaum)) {
                if (eigenerRaum) dieRaeume3D.push_back(eigenerRaum);
                continue;
            }
            const int32_t nummer = eigner ? eigner->dieRaumnummer : 0;
            if (!kvBeginRoom(nummer, 0, static_cast<uint32_t>(materialien.size()), 0, materialien.data(), nullptr)) {
                VisuFehlerVerwerfen();
                continue;
            }
            k->WaendeHochziehen(nullptr, false);
            kviobjtyp* raum = nullptr;
            if (kvEndRoom(0, nullptr, &raum) && raum) dieRaeume3D.push_back(raum);
            else VisuFehlerVerwerfen();
        }
        MasseVerkleiden(materialien);
        Raeume3DStand = stand;
    }
    liste.insert(liste.end(), dieRaeume3D.begin(), dieRaeume3D.end());
    if (RaumDienste().Instanzen3D) RaumDienste().Instanzen3D(*this, liste);
    // The storey's other elements (supports, chimneys, slabs) bring their bodies along.
    Schichten3DAnhaengen(dasGeschoss, liste);
}

void tkvMauerliste::MasseVerkleiden(std::vector<matTyp>& materialien) {
    if (!dieWohnung || !dasGeschoss) return;
    tovpGebaeude* haus = dasGeschoss->dasGebaeude;
    tkvEinGeschoss *unten = nullptr, *oben = nullptr;
    Dachliste daecher;
    if (haus) {
        haus->AngrenzendeGs(dasGeschoss, unten, nullptr, oben);
        haus->AlleDaecher(daecher, true);
    }
    // The claddings close the walls on top and below and show what roofs leave of them; they
    // are made anew with the storey's 3D rooms, since walls, levels or roofs changed.
    dieWohnung->MauerverkleiderFreigeben();
    if (kvBeginRoom(0, 0, static_cast<uint32_t>(materialien.size()), 0, materialien.data(), nullptr)) {
        dieWohnung->MauerwerkVerkleiden(daecher, unten, oben, tVerkleidungsziele{0, 1, 2});
        kviobjtyp* raum = nullptr;
        if (kvEndRoom(0, nullptr, &raum) && raum) dieRaeume3D.push_back(raum);
        else VisuFehlerVerwerfen();
    } else {
        VisuFehlerVerwerfen();
    }
    DachlisteFreigeben(daecher);
}

void tkvMauerliste::Kollisionskanten(std::vector<tKollisionskante>& kanten) {
    // Every traced face of a wall, round rooms and round groups of walls alike; virtual walls
    // only divide rooms and stop no one.
    for (int32_t i = 0; i < dieKonturen.Count; ++i) {
        tkvKontur* k = Kontur(i);
        if (!k) continue;
        for (int32_t j = 0; j < k->AnzahlSegmente(); ++j) {
            tkvSegment* s = k->Segment(j);
            if (!s || s->binVirtuell()) continue;
            tKollisionskante kante;
            kante.a = s->gp(0);
            kante.b = s->gp(1);
            for (const tSegmentOeffnung& o : s->dieFTWLs__.dieOeffnungen)
                kante.Oeffnungen.push_back({o.Von, o.Bis, o.Unten, o.Oben});
            kanten.push_back(std::move(kante));
        }
    }
}
