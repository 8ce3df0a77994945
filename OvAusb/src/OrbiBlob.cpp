// The free-form stair's construction, its parameter exchange and its save blob: the parameter
// record, the segments, the click points with the final-input flag and the three edit lists,
// in that order. Every record but the click points carries version 1 and its own size, so a
// reader takes older and newer records alike: a shorter one keeps the defaults of its tail, a
// longer one is skipped to its end.
#include <cstring>
#include <memory>
#include <new>

#include "OrbiGen.h"

namespace orbi {
namespace orbiblob_detail {

// A cursor over the blob; every take checks what remains.
struct BlobLeser {
    const uint8_t* p;
    int64_t rest;

    bool I32(int32_t& v) {
        if (rest < 4) return false;
        std::memcpy(&v, p, 4);
        p += 4;
        rest -= 4;
        return true;
    }
    bool Byte(uint8_t& v) {
        if (rest < 1) return false;
        v = *p++;
        --rest;
        return true;
    }
    const uint8_t* Bytes(int64_t n) {
        if (n < 0 || n > rest) return nullptr;
        const uint8_t* q = p;
        p += n;
        rest -= n;
        return q;
    }
    // A versioned record over an image that holds the defaults (capacity bytes): version 1,
    // a stored size of at least the 8-byte head that fits what remains; min(size, capacity)
    // bytes are copied and the cursor moves past the whole stored record.
    bool Versioniert(uint8_t* image, int32_t capacity) {
        if (rest < 8) return false;
        int32_t version, size;
        std::memcpy(&version, p, 4);
        std::memcpy(&size, p + 4, 4);
        if (version != 1 || size < 8 || size > rest) return false;
        std::memcpy(image, p, static_cast<size_t>(size < capacity ? size : capacity));
        const int32_t eins = 1;
        std::memcpy(image, &eins, 4);
        std::memcpy(image + 4, &capacity, 4);
        p += size;
        rest -= size;
        return true;
    }
};

struct BlobSchreiber {
    uint8_t* p;
    void I32(int32_t v) {
        std::memcpy(p, &v, 4);
        p += 4;
    }
    void Byte(uint8_t v) { *p++ = v; }
    uint8_t* Platz(int n) {
        uint8_t* q = p;
        p += n;
        return q;
    }
};

// Reads count versioned records of one kind; a count that cannot fit fails before anything
// is allocated.
template <class R, class Schreib, class Lies>
bool LiesVersionierte(BlobLeser& in, int32_t count, int32_t capacity, const R& start,
                      Schreib schreib, Lies lies, std::vector<R>& out) {
    if (count < 0 || count > in.rest / 8) return false;
    std::vector<R> liste;
    liste.reserve(static_cast<size_t>(count));
    uint8_t image[64];
    for (int32_t i = 0; i < count; ++i) {
        schreib(start, image);
        if (!in.Versioniert(image, capacity)) return false;
        liste.push_back(lies(image));
    }
    out = std::move(liste);
    return true;
}

bool LiesEdits(BlobLeser& in, COrbiStairGen& g) {
    int32_t nKontur, nLauf, nStufen;
    if (!in.I32(nKontur) || !in.I32(nLauf) || !in.I32(nStufen)) return false;
    const OrbiPntEdit pntStart;
    const OrbiStufenEdit stufenStart;
    std::vector<OrbiPntEdit> kontur, lauf;
    std::vector<OrbiStufenEdit> stufen;
    if (!LiesVersionierte(in, nKontur, kPntEditGroesse, pntStart, OrbiPntEditSchreiben,
                          OrbiPntEditLesen, kontur) ||
        !LiesVersionierte(in, nLauf, kPntEditGroesse, pntStart, OrbiPntEditSchreiben,
                          OrbiPntEditLesen, lauf) ||
        !LiesVersionierte(in, nStufen, kStufenEditGroesse, stufenStart, OrbiStufenEditSchreiben,
                          OrbiStufenEditLesen, stufen))
        return false;
    g.m_KonturEdits = std::move(kontur);
    g.m_LaufEdits = std::move(lauf);
    g.m_StufenEdits = std::move(stufen);
    return true;
}

}  // namespace orbiblob_detail

COrbiStairGen::COrbiStairGen(int32_t kind, int32_t bauart, int32_t gelaenderart)
    : m_Vals(OrbiStandardWerte(kind, bauart, gelaenderart)), m_Segs(1) {}

void COrbiStairGen::GetVals(uint8_t* out460) const {
    OrbiValsSchreiben(m_Vals, out460);
    OrbiValsAustausch(out460);
}

void COrbiStairGen::PutVals(const uint8_t* in460, int32_t changed) {
    uint8_t image[kValsGroesse];
    std::memcpy(image, in460, kValsGroesse);
    OrbiValsAustausch(image);
    m_Vals = OrbiValsLesen(image);
    m_bAnzFix = changed == 0;
    m_bAuftrittFix = changed == 1;
    m_bSteigungFix = changed == 2;
    m_bSchrittmassFix = changed == 3;
}

int32_t COrbiStairGen::SaveBlobGroesse() const {
    const size_t n = kValsGroesse + 4 + kSegGroesse * m_Segs.size() + 4 + 1 +
                     kClickGroesse * m_ClickPnts.size() + 12 +
                     kPntEditGroesse * (m_KonturEdits.size() + m_LaufEdits.size()) +
                     kStufenEditGroesse * m_StufenEdits.size();
    return static_cast<int32_t>(n);
}

void COrbiStairGen::SaveBlobSchreiben(uint8_t* out) const {
    orbiblob_detail::BlobSchreiber w{out};
    OrbiWerte vals = m_Vals;
    vals.SegFormatNeu = 1;  // the blob always carries full segments and the edit lists
    vals.MitEdits = 1;
    OrbiValsSchreiben(vals, w.Platz(kValsGroesse));
    w.I32(static_cast<int32_t>(m_Segs.size()));
    for (const OrbiStairSeg& s : m_Segs) OrbiSegSchreiben(s, w.Platz(kSegGroesse));
    w.I32(static_cast<int32_t>(m_ClickPnts.size()));
    w.Byte(m_bClickPntsFinal);
    for (const OrbiClickPnt& c : m_ClickPnts) OrbiClickSchreiben(c, w.Platz(kClickGroesse));
    w.I32(static_cast<int32_t>(m_KonturEdits.size()));
    w.I32(static_cast<int32_t>(m_LaufEdits.size()));
    w.I32(static_cast<int32_t>(m_StufenEdits.size()));
    for (const OrbiPntEdit& e : m_KonturEdits) OrbiPntEditSchreiben(e, w.Platz(kPntEditGroesse));
    for (const OrbiPntEdit& e : m_LaufEdits) OrbiPntEditSchreiben(e, w.Platz(kPntEditGroesse));
    for (const OrbiStufenEdit& e : m_StufenEdits)
        OrbiStufenEditSchreiben(e, w.Platz(kStufenEditGroesse));
}

bool COrbiStairGen::RestoreFromBlob(const uint8_t* data, int64_t size) {
    using namespace orbiblob_detail;
    if (!data || size <= 0) return false;
    BlobLeser in{data, size};

    const OrbiWerte standard = OrbiStandardWerte(0, 0, 0);
    uint8_t image[kValsGroesse];
    OrbiValsSchreiben(standard, image);
    if (!in.Versioniert(image, kValsGroesse)) return false;
    OrbiWerte vals = OrbiValsLesen(image);
    vals.StartKreisDurchmesser = standard.StartKreisDurchmesser;  // never taken from a blob

    int32_t nSegs;
    if (!in.I32(nSegs) || nSegs < 0) return false;
    std::vector<OrbiStairSeg> segs;
    if (vals.SegFormatNeu) {
        if (!LiesVersionierte(in, nSegs, kSegGroesse, OrbiStairSeg{}, OrbiSegSchreiben,
                              OrbiSegLesen, segs))
            return false;
    } else {
        if (nSegs > in.rest / kAltSegGroesse) return false;
        segs.reserve(static_cast<size_t>(nSegs));
        for (int32_t i = 0; i < nSegs; ++i) segs.push_back(OrbiAltSegLesen(in.Bytes(kAltSegGroesse)));
        vals.SegFormatNeu = 1;
    }

    int32_t nPts;
    uint8_t final;
    if (!in.I32(nPts) || !in.Byte(final)) return false;
    if (nPts < 0 || nPts > in.rest / kClickGroesse) return false;
    std::vector<OrbiClickPnt> pnts;
    pnts.reserve(static_cast<size_t>(nPts));
    for (int32_t i = 0; i < nPts; ++i) pnts.push_back(OrbiClickLesen(in.Bytes(kClickGroesse)));

    m_Vals = vals;
    m_Segs = std::move(segs);
    m_bClickPntsFinal = final;
    m_ClickPnts = std::move(pnts);
    if (vals.MitEdits) {
        m_KonturEdits.clear();
        m_LaufEdits.clear();
        m_StufenEdits.clear();
        // A damaged edit part costs only the manual edits.
        LiesEdits(in, *this);
    }
    m_Vals.MitEdits = 1;
    return true;
}

COrbiStairGen* KloneOrbiStair(const COrbiStairGen& src) {
    std::vector<uint8_t> blob(static_cast<size_t>(src.SaveBlobGroesse()));
    src.SaveBlobSchreiben(blob.data());
    std::unique_ptr<COrbiStairGen> kopie(new (std::nothrow) COrbiStairGen(src.m_Vals.Treppenform, 0, 0));
    if (!kopie) return nullptr;
    kopie->RestoreFromBlob(blob.data(), static_cast<int64_t>(blob.size()));
    kopie->m_bMoveOption = src.m_bMoveOption;
    return kopie.release();
}

}  // namespace orbi
