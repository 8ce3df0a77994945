// The scene export for the GAMMA ray tracer: the binary TGF file of records, the optional
// parameter text file and the texture pictures in a folder beside the scene.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvcore.h"
#include "kvexport.h"
#include "kvlinedraw.h"
#include "kvmergedmats.h"
#include "kvobjfile.h"
#include "kvpicture.h"
#include "kvtexture.h"
#include "kvworld.h"

namespace kvtgf {

constexpr double kScale = 1000000000.0;  // the format's coordinate unit

struct Surface {
    std::string name;
    const matTyp* mat = nullptr;
    kvtextyp* tex = nullptr;
    uint32_t id = 0;
    float colour[3] = {};
    std::string ref;  // the picture's reference in the parameter file
};

class Out {
public:
    void U8(uint32_t v) { b_.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) { U8(v); U8(v >> 8); }
    void U32(uint32_t v) { for (int k = 0; k < 4; ++k) U8(v >> (8 * k)); }
    void F32(float f) { uint32_t u; std::memcpy(&u, &f, 4); U32(u); }
    void F64(double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int k = 0; k < 8; ++k) U8(static_cast<uint32_t>(u >> (8 * k)));
    }
    void Text(const std::string& s) { b_.insert(b_.end(), s.c_str(), s.c_str() + s.size() + 1); }
    void Zeros(size_t n) { b_.insert(b_.end(), n, 0); }
    // Starts a record; its length is patched by End.
    void Begin(uint16_t id) { U16(id); at_ = b_.size(); U32(0); }
    void End() {
        const uint32_t len = static_cast<uint32_t>(b_.size() - at_ - 4);
        for (int k = 0; k < 4; ++k) b_[at_ + k] = static_cast<uint8_t>(len >> (8 * k));
    }
    const std::vector<uint8_t>& Bytes() const { return b_; }

private:
    std::vector<uint8_t> b_;
    size_t at_ = 0;
};

uint32_t Packed(const float c[3]) {
    auto ch = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(v * 255.0f)) & 0xFF; };
    return ch(c[0]) + 256 * ch(c[1]) + 65536 * ch(c[2]);
}

// A texture's file name without folder or drive, so a name from outside cannot lead out of
// the texture folder; empty when nothing is left.
std::string BareFileName(const char* file) {
    if (!file) return std::string();
    std::string s = file;
    const size_t cut = s.find_last_of("\\/:");
    if (cut != std::string::npos) s = s.substr(cut + 1);
    if (s == "." || s == "..") s.clear();
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }), s.end());
    return s;
}

std::string TexFile(kvtextyp* tex) {
    char* file = nullptr;
    float colour[3];
    uint32_t size = 0;
    GetTexInfo(tex, colour, &size, &file);
    if (!file) kvGetTexInfo2(tex, &file, nullptr, nullptr);
    return BareFileName(file);
}

// The surface of one material: its name from the texture's file and the colours, its id from
// the name, its colour from the material or the texture.
Surface MakeSurface(const matTyp& m, kvtextyp* tex) {
    Surface s;
    s.mat = &m;
    s.tex = tex;
    if (tex) {
        std::string base = TexFile(tex).substr(0, 50);
        const size_t dot = base.find('.');
        if (dot != std::string::npos) base.resize(dot);
        s.name = base + " ";
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%06x %06x %02x", Packed(m.diffuse), Packed(m.specular),
                  static_cast<uint32_t>(static_cast<int32_t>(m.alpha * 255.0f)) & 0xFF);
    s.name = (s.name + buf).substr(0, 84);
    s.id = 1;
    for (size_t i = 0; i < s.name.size(); ++i) s.id += static_cast<uint32_t>(i) * static_cast<unsigned char>(s.name[i]);
    std::memcpy(s.colour, m.diffuse, sizeof s.colour);
    if (tex) {
        float tc[3] = {1, 1, 1};
        uint32_t size = 0;
        GetTexInfo(tex, tc, &size, nullptr);
        for (int k = 0; k < 3; ++k) s.colour[k] = (m.Bits & kMatTexMultiplies) ? tc[k] * m.diffuse[k] : tc[k];
    }
    return s;
}

void Point(Out& o, const vct3& p) {
    o.F64(p.x * kScale);
    o.F64(p.y * kScale);
    o.F64(p.z * kScale);
}

void Geometry(Out& o, kvobjtyp* obj, const std::vector<Surface>& surf) {
    uint64_t records = 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) records += (obj->areas[f].flags & kAreaQuad) ? 5 : 4;
    o.Begin(300);
    o.U32(static_cast<uint32_t>(records));
    o.U32(0);
    o.U32(obj->areaCnt);
    o.U32(obj->subObjCnt);
    o.U16(2);
    kvmat44 id;
    kv::SetIdentity(id);
    std::vector<uint8_t> flags;
    std::vector<uint32_t> firstLast;
    uint32_t rec = 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        const int corners = (a.flags & kAreaQuad) ? 4 : 3;
        vct3 n{0, 0, 1};
        if (a.norm) n = a.norm->n;
        firstLast.push_back(rec);
        for (int k = 0; k <= corners; ++k) {
            const int c = k % corners;
            const kvpnttyp& p = obj->pnts[a.p[c] < obj->pntCnt ? a.p[c] : 0];
            vct3 cn;
            kvCornerNormal(&p, c, &a, obj, id, &n, &cn);
            Point(o, p.p);
            o.F64(cn.x);
            o.F64(cn.y);
            o.F64(cn.z);
            o.F64(p.u * kScale);
            o.F64(p.v * kScale);
            flags.push_back(k == 0 ? 0 : 1);
            ++rec;
        }
        firstLast.push_back(rec - 1);
    }
    for (uint8_t b : flags) o.U8(b);
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const uint32_t m = obj->areas[f].matIndex;
        o.U32(firstLast[2 * f]);
        o.U32(firstLast[2 * f + 1]);
        o.U32(m < surf.size() ? surf[m].id : 0);
    }
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        const kvsubobjtyp& so = obj->subObjs[s];
        const uint32_t first = static_cast<uint32_t>(so.areas - obj->areas);
        o.U32(first);
        o.U32(first + so.areaCnt - 1);  // first - 1 for a sub-object without faces
        o.Zeros(16);
    }
    o.End();
}

void Camera(Out& o, const kvworldtyp* w) {
    o.Begin(311);
    o.Text("default");
    o.U16((w->projFlags & 0xFFFF) == 0 ? 1 : 0);
    Point(o, w->eye);
    Point(o, w->lookAt);
    vct3 d = kv::Sub(w->eye, w->lookAt);
    Normalize(&d);
    for (float v : {d.x, d.y, d.z, w->up.x, w->up.y, w->up.z}) o.F64(v);
    for (float v : {w->umin, w->umax, w->vmin, w->vmax}) o.F64(v * kScale);
    o.Zeros(16);
    o.End();
}

void LightRecords(Out& o, const std::vector<lstyp*>& lights, uint32_t lampSwitch) {
    int n = 0;
    for (lstyp* l : lights) {
        if (!l) continue;
        char name[32];
        std::snprintf(name, sizeof name, "Object Light #%d", ++n);
        o.Begin(310);
        o.Text(name);
        o.U16(l->positional ? 2 : 1);
        o.U8(lampSwitch && l->on ? 1 : 0);
        const vct3 zero{0, 0, 0};
        Point(o, l->positional ? l->pos : zero);
        const vct3 dir = l->positional ? zero : l->pos;
        o.F64(dir.x);
        o.F64(dir.y);
        o.F64(dir.z);
        for (float c : l->colour) o.F32(c * kvGlobalIntensity());
        o.Zeros(24);
        o.End();
    }
}

// ---- parameter file ------------------------------------------------------------------------

// A line of the text file: each "%f" of the pattern takes the next value with six decimals,
// written with a point whatever the locale.
std::string Line(const char* pattern, std::initializer_list<double> vals) {
    std::string out;
    auto v = vals.begin();
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'f' && v != vals.end()) {
            out += kvFixed6(*v++);
            ++p;
        } else {
            out.push_back(*p);
        }
    }
    return out + "\n";
}

void Limited(const float in[3], float out[3]) {
    const float m = std::max({in[0], in[1], in[2]});
    for (int k = 0; k < 3; ++k) out[k] = m > 1 ? in[k] / m : in[k];
}

std::string SurfaceBlock(const Surface& s) {
    const matTyp& m = *s.mat;
    const bool textured = !s.ref.empty();
    std::string t = "RtrSurfaceClass \"" + s.name + "\" = [\n";
    float col[3], spec[3];
    const float white[3] = {1, 1, 1};
    Limited(textured && !(m.Bits & kMatTexMultiplies) ? white : m.diffuse, col);
    Limited(m.specular, spec);
    t += Line("  SurfaceColor = [ r = %f, g = %f, b = %f, f = 1 ],", {col[0], col[1], col[2]});
    t += textured ? std::string("  DiffuseF = 1.0,\n") : Line("  DiffuseF = %f,", {m.kd});
    t += Line("  Specular = [ r = %f, g = %f, b = %f, f = 1 ],", {spec[0], spec[1], spec[2]});
    t += Line("  SpecularF = %f,", {std::clamp(m.ks, 0.0f, 1.0f)});
    t += Line("  Smoothness = %f,", {std::clamp(m.Oe, 0.0f, 1.0f)});
    t += "  HybridRenderer = 7,\n  GammaCorr = 1.0,\n";
    if (m.alpha != 0) {
        t += Line("  Transparency = %f,", {1 - m.alpha});
        t += Line("  ColoredTransparency = %f,", {1 - m.alpha});
    }
    t += "  RefractionIndex = 1.0,\n";
    if (m.Bits & kMatFaceFlag400) {
        t += "  ReflectF = 1.0,\n  ColoredReflectivity = 1.0,\n  UseTexture = 0\n";
    } else if (textured) {
        t += "  TextureClass \"\" = [\n    FileName = \"" + s.ref + "\",\n\t\tTextureFilter = 0,\n";
        if (m.Bits & kMatFaceFlag10)
            t += "    BlueScreenOn = 1,\n    BlueScreenColor = [ rgb = 0 ],\n    BlueScreenDiff = 0.04,\n";
        t += "    GammaCorrPict = 1.0\n  ],\n  Textures = 1,\n  UseTexture = 1\n";
    } else {
        t += "  UseTexture = 0\n";
    }
    return t + "],\n";
}

std::string LightBlock(const lstyp* l, int n, bool global) {
    char head[64];
    std::snprintf(head, sizeof head, global ? "LightClass \"Global Light #%d\" = [\n" : "LightClass \"Object Light #%d\" = [\n", n);
    std::string t = head;
    float col[3] = {1, 1, 1};
    if (!global) Limited(l->colour, col);
    t += Line("  Color Intensity = [ r = %f, g = %f, b = %f ],", {col[0], col[1], col[2]});
    t += Line("  IntensityFactor = %f,", {kvGlobalIntensity()});
    const vct3 p = l->pos;
    if (l->positional) {
        t += global ? "  Type = 1, \n" : "  Type = 1,\n";
        t += Line("  Vector Position = [ x = %f, y = %f, z = %f ],", {p.x, p.y, p.z});
        if (!global) t += "  Falloff = 0.25,\n";
    } else {
        t += global ? "  Type = 3, \n" : "  Type = 3,\n";
        t += Line("  Vector Direction = [ x = %f, y = %f, z = %f ],", {p.x, p.y, p.z});
        const float k = global ? 20.0f : -1.0f;
        t += Line("  Vector Position = [ x = %f, y = %f, z = %f ],", {p.x * k, p.y * k, p.z * k});
    }
    if (l->on) t += "  On = 1,\n";
    t += "  ReferenzPunkt = [ x = 0.0, y = 0.0, z = 0.0 ],\n  RadiosityOn = 1,\n";
    t += global ? "  ShadowType = 1\n" : "  ShadowType = 1,\n  ShadowBufSize = 1200\n";
    return t + "],\n";
}

std::string ParameterText(const std::vector<Surface>& surf, const std::vector<lstyp*>& lights, const kvworldtyp* w) {
    std::string t = "Zidov_Arodiror_Unified_Fileformat Version V0101\n";
    for (const Surface& s : surf) t += SurfaceBlock(s);
    int n = 0;
    for (lstyp* l : lights)
        if (l) t += LightBlock(l, ++n, false);
    if (w) {
        float amb[3];
        Limited(kvAmbientLight(), amb);
        t += "LightClass \"Ambient\" = [\n  Type = 0, \n";
        t += Line("  Color Intensity = [ r = %f, g = %f, b = %f ],", {amb[0], amb[1], amb[2]});
        t += Line("  IntensityFactor = %f,", {kvGlobalIntensity()});
        t += "  RadiosityOn = 0,\n  ShadowType = 0,\n  On = 1\n],\n";
        for (lstyp* l = kvFirstLs(); l; l = l->next)
            if (!l->owner) { t += LightBlock(l, 1, true); break; }
        t += "CameraClass \"default\" = [\n";
        t += Line("  Vector Origin = [ x = %f, y = %f, z = %f ],", {w->eye.x, w->eye.y, w->eye.z});
        t += Line("  Vector ReferencePoint = [ x = %f, y = %f, z = %f ],", {w->lookAt.x, w->lookAt.y, w->lookAt.z});
        t += Line("  Vector Up = [ x = %f, y = %f, z = %f ],", {w->up.x, w->up.y, w->up.z});
        t += (w->projFlags & 0xFFFF) != 0 ? "  Type = 3,\n" : "  Type = 0,\n";
        t += "  FocalLength = 0.023\n],\n";
    }
    kvClearStruct clear{};
    kvGetClearStruct(&clear);
    const float g = kvGlobalIntensity();
    t += "EnvironmentClass \"default\" = [\n";
    t += Line("  Color ColorUL = [ r = %f, g = %f, b = %f ],",
              {clear.clearColour[0] * g, clear.clearColour[1] * g, clear.clearColour[2] * g});
    return t + "],\nActiveEnvironment = \"default\"\n";
}

bool WriteBytes(const std::string& path, const void* data, size_t n, const char* mode) {
    FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

// Saves the surfaces' textures into the folder; surfaces of one texture share its picture.
void SavePictures(std::vector<Surface>& surf, const std::string& folder, const std::string& relFolder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    int n = 0;
    for (size_t i = 0; i < surf.size(); ++i) {
        Surface& s = surf[i];
        if (!s.tex || !s.ref.empty()) continue;
        std::string name = TexFile(s.tex);
        if (name.empty()) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "TEX_%d.BMP", n);
            name = buf;
        }
        if (!kvSaveTex2(s.tex, 0, 0, (folder + name).c_str(), 1)) continue;  // the surface stays untextured
        ++n;
        s.ref = ".\\" + relFolder + name;
        for (size_t k = i + 1; k < surf.size(); ++k)
            if (surf[k].tex == s.tex) surf[k].ref = s.ref;
    }
}

}  // namespace kvtgf

OVVISU_API int kvDDTgfExportRoomAndHoles(kvworldtyp* world, kvIObjList rooms, kvIObjList holes, const char* path,
                                         uint32_t flags) {
    using namespace kvtgf;
    if (!path || (!rooms && !holes)) return 0;
    std::vector<kviobjtyp*> joined;
    std::vector<lstyp*> lights;
    for (kvIObjList l : {rooms, holes})
        for (int i = 0; l && l[i]; ++i) {
            if (!l[i]->obj) continue;
            joined.push_back(l[i]);
            for (uint32_t k = 0; k < l[i]->obj->lampCnt; ++k) lights.push_back(l[i]->lamps ? l[i]->lamps[k] : nullptr);
        }
    if (joined.empty()) return 1;
    joined.push_back(nullptr);
    const std::string p = path;
    const size_t dot = p.find_last_of('.');
    const size_t slash = p.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return 0;
    const std::string parPath = p.substr(0, dot + 1) + "par";
    const std::string relFolder = p.substr(slash == std::string::npos ? 0 : slash + 1, dot - (slash == std::string::npos ? 0 : slash + 1)) + ".tex\\";
    const std::string folder = p.substr(0, slash == std::string::npos ? 0 : slash + 1) + relFolder;
    const bool withPar = (flags & 1) != 0, withPictures = (flags & 3) == 3;

    kviobjtyp* tmp = nullptr;
    if (!kvJoinIObjsToIObj(joined.data(), 0, nullptr, &tmp) || !tmp) return 0;
    kvobjtyp* o = tmp->obj;
    int ok = 0;
    {  // the merged materials live while the records are written
        const kvMergedMats merge(o, tmp->texs);
        const matTyp* mats = merge.Mats();
        const uint32_t mc = merge.Count();
        try {
            std::vector<Surface> surf;
            for (uint32_t m = 0; m < mc; ++m) {
                const int32_t slot = merge.Slot(m);
                kvtextyp* tex = withPictures && (mats[m].Bits & kMatTextured) && slot >= 0 &&
                                        static_cast<uint32_t>(slot) < o->texCnt && tmp->texs
                                    ? tmp->texs[slot] : nullptr;
                surf.push_back(MakeSurface(mats[m], tex));
            }
            Out out;
            out.Begin(0);
            out.Text("GAMMA TGF");
            out.U16(100);
            out.End();
            out.Begin(1);
            out.Text("Orvan to GAMMA-RAY export");
            out.End();
            if (!withPar && world) Camera(out, world);
            if (!withPar) LightRecords(out, lights, tmp->lampSwitch);
            for (const Surface& s : surf) {
                out.Begin(312);
                out.Text(s.name);
                out.U32(s.id);
                for (float c : s.colour) out.F32(c);
                out.End();
            }
            // The geometry record's length is a 32-bit field: a scene that does not fit is refused.
            uint64_t payload = 18 + 24ull * o->subObjCnt;
            for (uint32_t f = 0; f < o->areaCnt; ++f) payload += 65ull * ((o->areas[f].flags & kAreaQuad) ? 5 : 4) + 12;
            if (payload <= 0xFFFFFFFFull) {
                Geometry(out, o, surf);
                out.Begin(301);
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c) out.F64(r == c ? 1.0 : 0.0);
                out.End();
                ok = WriteBytes(p, out.Bytes().data(), out.Bytes().size(), "wb") ? 1 : 0;
            }
            if (ok && withPictures) SavePictures(surf, folder, relFolder);
            if (ok && withPar) {
                const std::string text = ParameterText(surf, lights, world);
                ok = WriteBytes(parPath, text.data(), text.size(), "wb") ? 1 : 0;
            }
        } catch (...) {  // out of memory while the records were assembled
            ok = 0;
        }
    }
    kvDelJoinedIObj(&tmp);
    return ok;
}
