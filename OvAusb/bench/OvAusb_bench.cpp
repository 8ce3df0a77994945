// Rebuilds saved windows as the main program does when a project opens: each saved block goes
// through FensterRekonstruierenBeimLaden, which builds the polygon elements, the render slabs,
// the engine object, the openings and the host's part object. Prints the best of five runs per
// kind of window with the slab and face counts of one window of that kind.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "FensterKonst.h"
#include "OvAusb.h"
#include "OvUtil.h"
#include "OvVisu.h"
#include "kvgenobj.h"
#include "pele.h"

namespace ovausb_bench {

// The host's part object is the engine object itself; freeing it is the host's business.
int ErzeugeSlapObjekt(kvobjtyp* object, void*, char**, void*, void** part) {
    *part = object;
    return 1;
}
int GibObjektFrei(void** part) {
    *part = nullptr;
    return 1;
}

std::vector<uint8_t> Speichern(FensterHandle* h) {
    int32_t size = 0;
    FensterHoleSpeichernInfo(h, &size);
    std::vector<uint8_t> block(size_t(size > 0 ? size : 0));
    if (size > 0) FensterHoleBytesZumSpeichern(h, block.data());
    return block;
}

// A window of the kind, saved; empty when the kind cannot be built.
std::vector<uint8_t> Vorlage(int32_t listType, bool sprossen) {
    FensterHandle* h = nullptr;
    FensterErgebnis e{};
    if (!FensterKonstErzeugeEx(listType, &h, 0.365f, 2.6f, 1.26f, 1.385f, 0.9f, &e)) return {};
    if (sprossen) {
        // Three mullions and two transoms, spread evenly.
        FensterLoescheFensterErgebnis(&e);
        h->konstruktion->SetD(ovausb::fk::A_AnzahlPfosten, -3);
        h->konstruktion->SetD(ovausb::fk::A_AnzahlRiegel, -2);
        if (!FensterErzeugeV80(0, 0, &h, 0.365f, 2.6f, 0, 0, nullptr, nullptr, 0, 0, &e)) return {};
    }
    std::vector<uint8_t> block = Speichern(h);
    FensterLoescheFensterErgebnis(&e);
    FensterLoesche(&h);
    return block;
}

void Zaehlen(const std::vector<uint8_t>& block, int& slabs, int& faces) {
    FensterHandle* h = nullptr;
    FensterErgebnis e{};
    slabs = faces = 0;
    if (!FensterRekonstruierenBeimLaden(&h, 0.365f, block.data(), int32_t(block.size()), &e)) return;
    PolyElemente liste{};
    if (FensterGetPolyElemente(h, nullptr, nullptr, &liste)) {
        for (int i = 0; i < liste.anzahlElemente; ++i) {
            const int t = liste.elemente[i].type;
            if (t != 208 && !(t >= 280 && t <= 293) && t != 300) ++slabs;
        }
        FreePolyElemente(&liste);
    }
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    if (FensterKvObjErzeugen(h, 0, 0, 0, &obj, &info)) faces = info.faceCount;
    kvDelObj(&obj);
    FensterLoescheFensterErgebnis(&e);
    FensterLoesche(&h);
}

double Lauf(const std::vector<uint8_t>& block, int count) {
    std::vector<FensterHandle*> handles(size_t(count), nullptr);
    std::vector<FensterErgebnis> ergebnisse(static_cast<size_t>(count));
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        FensterRekonstruierenBeimLaden(&handles[size_t(i)], 0.365f, block.data(),
                                       int32_t(block.size()), &ergebnisse[size_t(i)]);
    const auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        FensterLoescheFensterErgebnis(&ergebnisse[size_t(i)]);
        FensterLoesche(&handles[size_t(i)]);
    }
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// 10,000 lines of about 150 pixels in a 1920 x 1080 DIB section: the dash-style exports (style
// 3, pixels as drawing units) beside GDI's own dashed pen on the same lines.
void Striche() {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 1920;
    bi.bmiHeader.biHeight = -1080;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = ::SelectObject(dc, bmp);
    constexpr int kLinien = 10000;  // a tenth of the plan's 100,000: GDI+ under Wine is slow to set up per call
    std::vector<float> pts(size_t(kLinien) * 4);
    unsigned zufall = 12345;
    auto next = [&zufall]() { return (zufall = zufall * 1103515245u + 12345u) >> 8; };
    for (int i = 0; i < kLinien; ++i) {
        const float x = float(next() % 1700 + 100), y = float(next() % 900 + 90);
        const float w = float(next() % 628) / 100.0f;
        pts[size_t(i) * 4] = x, pts[size_t(i) * 4 + 1] = y;
        pts[size_t(i) * 4 + 2] = x + 150 * std::cos(w), pts[size_t(i) * 4 + 3] = y + 150 * std::sin(w);
    }
    double bestOrbi = 1e300, bestGdi = 1e300;
    for (int run = 0; run < 3; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kLinien; ++i)
            OrbiDrawOneLine(&pts[size_t(i) * 4], &pts[size_t(i) * 4 + 2], dc, 1, 1, 0, 0, 3, 1.0f, 0xFF);
        auto t1 = std::chrono::steady_clock::now();
        bestOrbi = std::min(bestOrbi, std::chrono::duration<double>(t1 - t0).count());
        HPEN pen = ::CreatePen(PS_DASH, 1, RGB(0, 0, 0));
        HGDIOBJ altPen = ::SelectObject(dc, pen);
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kLinien; ++i) {
            ::MoveToEx(dc, int(pts[size_t(i) * 4]), int(pts[size_t(i) * 4 + 1]), nullptr);
            ::LineTo(dc, int(pts[size_t(i) * 4 + 2]), int(pts[size_t(i) * 4 + 3]));
        }
        ::GdiFlush();
        t1 = std::chrono::steady_clock::now();
        bestGdi = std::min(bestGdi, std::chrono::duration<double>(t1 - t0).count());
        ::SelectObject(dc, altPen);
        ::DeleteObject(pen);
    }
    std::printf("dash lines: %d lines of 150 px, best of 3: style 3 %.0f lines/s, GDI dashed pen %.0f lines/s\n",
                kLinien, kLinien / bestOrbi, kLinien / bestGdi);
    ::SelectObject(dc, alt);
    ::DeleteObject(bmp);
    ::DeleteDC(dc);
}

}  // namespace ovausb_bench

int main() {
    OvUtil_SetWriteToLogfile(1, "OvAusb_bench.log", 0);
    FensterDBCallbacks host{};
    host.ErzeugeSlapObjekt = ovausb_bench::ErzeugeSlapObjekt;
    host.GibObjektFrei = ovausb_bench::GibObjektFrei;
    int32_t total = 0, konst = 0;
    char** names = nullptr;
    FensterSetKonstruierbareTypen(5, -1);
    FensterHoleInfos(&host, "", &total, &konst, &names);
    struct Fall {
        const char* name;
        int32_t listType;
        bool sprossen;
        int count;
    };
    const Fall faelle[] = {{"standard", 0, false, 400}, {"mullions", 1, true, 400}, {"macro4", 3, false, 200}};
    double gesamt = 0;
    for (const Fall& f : faelle) {
        const std::vector<uint8_t> block = ovausb_bench::Vorlage(f.listType, f.sprossen);
        if (block.empty()) {
            std::printf("%-9s %4d windows: cannot be built in this library yet\n", f.name, f.count);
            continue;
        }
        int slabs = 0, faces = 0;
        ovausb_bench::Zaehlen(block, slabs, faces);
        double best = 1e300;
        for (int run = 0; run < 5; ++run) best = std::min(best, ovausb_bench::Lauf(block, f.count));
        gesamt += best;
        std::printf("%-9s %4d windows: best of 5 %8.1f ms (%.3f ms each), %d slabs and %d faces per window\n",
                    f.name, f.count, best, best / f.count, slabs, faces);
    }
    std::printf("all kinds built: %.1f ms\n", gesamt);
    ovausb_bench::Striche();
    FensterFreeAll();
    return 0;
}
