// DXF files of 3D faces: the face writer and the room-and-holes export that uses it.
// The file is text (CR LF line ends on disk); every value is one line of its own.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "OvVisu.h"
#include "kvexport.h"
#include "kvobjfile.h"

std::string kvFixed6(double v) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

namespace {

// A sub-object's name as part of a layer name: one line of printable characters, since a line
// break would end the group value and start a group code of its own.
std::string LayerText(const char* name) {
    std::string s;
    for (const char* p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 32 && *p != 127) s.push_back(*p);
    return s.substr(0, 255);
}

void PutDxf(FILE* f, const char* line) {
    std::fputs(line, f);
    std::fputc('\n', f);
}

void PutCorner(FILE* f, int n, const float* p) {
    static const char* codes[4][3] = {{" 10", " 20", " 30"}, {" 11", " 21", " 31"},
                                      {" 12", " 22", " 32"}, {" 13", " 23", " 33"}};
    for (int c = 0; c < 3; ++c) {
        PutDxf(f, codes[n][c]);
        PutDxf(f, kvFixed6(p[c]).c_str());
    }
}

// One instance list: instances numbered from 0, one layer per sub-object.
void ExportList(FILE* f, kvIObjList list, char kind) {
    if (!list) return;
    for (int i = 0; list[i]; ++i) {
        kviobjtyp* iobj = list[i];
        kvobjtyp* obj = iobj->obj;
        if (!obj) continue;
        for (uint32_t k = 0; k < obj->subObjCnt; ++k) {
            const kvsubobjtyp& so = obj->subObjs[k];
            char* name = nullptr;
            char lang[3] = {'D', 'E', 0};
            kvGetLanguage(lang);
            kvGetSubObName(obj, k, lang, &name);
            const std::string text = name ? LayerText(name) : std::string();
            char layer[300];
            if (!text.empty()) std::snprintf(layer, sizeof layer, "%c_%d_%s", kind, i, text.c_str());
            else std::snprintf(layer, sizeof layer, "%c_%d_%u", kind, i, k);
            kvFreeGotSubName(&name);
            for (uint32_t a = 0; so.areas && a < so.areaCnt; ++a) {
                const kvareatyp& face = so.areas[a];
                const int corners = (face.flags & kAreaQuad) ? 4 : 3;
                float pts[4][3];
                for (int c = 0; c < corners; ++c) {
                    if (face.p[c] >= obj->pntCnt) return;
                    vct3 w;
                    MCtoWC(&obj->pnts[face.p[c]].p, &w, iobj->pos);
                    pts[c][0] = w.x; pts[c][1] = w.y; pts[c][2] = w.z;
                }
                kvDxfFace(f, layer, pts[0], pts[1], pts[2], corners == 4 ? pts[3] : nullptr);
            }
        }
    }
}

}  // namespace

int kvDxfOpen(const char* path, FILE** out) {
    if (!path || !out) return 0;
    *out = std::fopen(path, "wt");
    if (!*out) return 0;
    PutDxf(*out, "  0");
    PutDxf(*out, "SECTION");
    PutDxf(*out, "  2");
    PutDxf(*out, "ENTITIES");
    return 1;
}

int kvDxfFace(FILE* f, const char* layer, const float* p1, const float* p2, const float* p3,
              const float* p4) {
    if (!f || !p1 || !p2 || !p3) return 0;
    PutDxf(f, "  0");
    PutDxf(f, "3DFACE");
    PutDxf(f, "  8");
    PutDxf(f, layer ? layer : "Default");
    PutCorner(f, 0, p1);
    PutCorner(f, 1, p2);
    PutCorner(f, 2, p3);
    PutCorner(f, 3, p4 ? p4 : p3);
    return 1;
}

int kvDxfClose(FILE** f) {
    if (!f || !*f) return 0;
    PutDxf(*f, "  0");
    PutDxf(*f, "ENDSEC");
    PutDxf(*f, "  0");
    PutDxf(*f, "EOF");
    if (std::fclose(*f) != 0) return 0;
    *f = nullptr;
    return 1;
}

int kvDDDxfExportRoomAndHoles(kvIObjList rooms, kvIObjList holes, const char* path) {
    try {
        FILE* f = nullptr;
        if (!kvDxfOpen(path, &f)) return 0;
        ExportList(f, rooms, 'R');
        ExportList(f, holes, 'O');
        const bool written = !std::ferror(f);
        return kvDxfClose(&f) && written ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
