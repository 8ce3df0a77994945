// The wall list's memory image: a 24-byte header, the walls' images, the virtual walls' image
// and the edge-dimensioning properties.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Mauerliste.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"
#include "VirtuelleWaende.h"

int32_t tkvMauerliste::nByteZumSpeichern(int32_t& wandBytes, int32_t& virtuelleBytes, int32_t& propsBytes) {
    wandBytes = 0;
    for (int32_t i = 0; i < Count; ++i) wandBytes += Mauer(i)->nBytesZumSpeichernEX();
    virtuelleBytes = dieVirtuellenWaende ? dieVirtuellenWaende->nBytesZumSpeichern() : 0;
    propsBytes = RMPropsGroesse;
    return wandBytes + virtuelleBytes + propsBytes + MauerlisteKopfGroesse;
}

int32_t tkvMauerliste::nBytesZumSpeichern() {
    int32_t w, v, p;
    return nByteZumSpeichern(w, v, p);
}

bool tkvMauerliste::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    int32_t w, v, p;
    nByteZumSpeichern(w, v, p);
    tSpeicherCursor c = cursor;
    bool ok = SchreibeL(c, MauerlisteKopfGroesse) && SchreibeL(c, 0) && SchreibeL(c, Count) && SchreibeL(c, w) &&
              SchreibeL(c, v) && SchreibeL(c, p);
    for (int32_t i = 0; ok && i < Count; ++i) ok = Mauer(i)->inSpeicherSchreibenEX(c);
    ok = ok && (!dieVirtuellenWaende || dieVirtuellenWaende->InSpeicherSchreiben(c));
    ok = ok && InSpeicherKopieren(c, dieRMProps, RMPropsGroesse);
    if (ok) cursor = c;
    return ok;
}

bool tkvMauerliste::OrvanAusSpeicherLaden(tSpeicherCursor& cursor, std::string& fehler) {
    tSpeicherCursor c = cursor;
    uint8_t kopf[MauerlisteKopfGroesse] = {};
    if (!BlockAusSpeicherKopieren(kopf, c, 12, MauerlisteKopfGroesse)) {
        fehler = "wall-list header shorter than 12 bytes or past the end of the image";
        return false;
    }
    // A header without the wall-byte field (12 to 15 bytes) leaves the walls running to the end.
    const bool ohneWandbytes = FeldL(kopf, 0) < 16;
    const int32_t anzahl = FeldL(kopf, 8);
    const int32_t wandBytes = ohneWandbytes ? static_cast<int32_t>(std::min<size_t>(c.Rest(), INT32_MAX)) : FeldL(kopf, 12);
    const int32_t virtuelleBytes = FeldL(kopf, 16), propsBytes = FeldL(kopf, 20);
    if (anzahl < 0 || wandBytes < 0 || virtuelleBytes < 0 || propsBytes < 0 ||
        static_cast<size_t>(wandBytes) + virtuelleBytes + propsBytes > c.Rest() ||
        static_cast<int64_t>(anzahl) * 103 > wandBytes) {
        fehler = "a count or size of the wall-list header runs past the end of the image";
        return false;
    }
    // The walls are read from their own block; any damaged wall refuses the whole image.
    tSpeicherCursor waende = tSpeicherCursor::Lesen(c.Hier(), static_cast<size_t>(wandBytes));
    std::vector<tkvUrmauer*> geladen;
    geladen.reserve(static_cast<size_t>(anzahl));
    for (int32_t i = 0; i < anzahl; ++i) {
        tkvUrmauer* m = tkvUrmauer::AusSpeicherLaden(waende, dasGeschoss, this, fehler);
        if (!m) {
            for (tkvUrmauer* g : geladen) delete g;
            return false;
        }
        geladen.push_back(m);
    }
    c.Pos += ohneWandbytes ? waende.Pos : static_cast<size_t>(wandBytes);
    const tSpeicherCursor virtuelle = tSpeicherCursor::Lesen(c.Hier(), static_cast<size_t>(virtuelleBytes));
    c.Pos += static_cast<size_t>(virtuelleBytes);
    if (propsBytes > 0) {
        std::memset(dieRMProps, 0, RMPropsGroesse);
        std::memcpy(dieRMProps, c.Hier(), static_cast<size_t>(std::min(propsBytes, RMPropsGroesse)));
    }
    c.Pos += static_cast<size_t>(propsBytes);
    for (tkvUrmauer* m : geladen) {
        if (m->dieLaenge < MauerMindestlaenge) {
            delete m;
            continue;
        }
        AtInsert(Count, static_cast<TBPObject*>(m));
    }
    // A damaged virtual-wall block loses the virtual walls, not the storey's walls.
    std::string vfehler;
    if (virtuelleBytes > 0 && dieVirtuellenWaende) dieVirtuellenWaende->AusSpeicherLaden(virtuelle, vfehler);
    cursor = c;
    SauberVerfolgt = false;
    {
        // The loader traces the facades once every storey is in (its storeys are not yet).
        tFassadensucheAufschieben aufschieben;
        NeuHochziehen();
    }
    // The stored contour polygons are laid onto the new segments, and the faces beyond them
    // learn their rooms.
    for (int32_t i = 0; i < Count; ++i) {
        tkvUrmauer* m = Mauer(i);
        for (int32_t f : {0, 2})
            for (int32_t j = 0; m->dieWandseiten[f] && j < m->dieWandseiten[f]->nAktiveSegmente(); ++j) {
                tkvSegment* s = m->dieWandseiten[f]->Segment(j);
                if (!s->hatKonturPoly) continue;
                s->KonturMatrixErstellen(true);
                s->DasKonturPolyErstellen();
            }
        m->SetzeSegmentRaumNummern(0);
    }
    return true;
}
