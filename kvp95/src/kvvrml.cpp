// The room-and-holes VRML scene: viewpoint from the world, instances grouped by object and
// lamp colours, lamps as point lights, and one indexed face set per distinct material.
// Engine coordinates have z up, VRML y up: (x, y, z) becomes (x, z, -y), (u, v) becomes (u, -v).
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "OvVisu.h"
#include "kvcore.h"
#include "kvexport.h"
#include "kvvrmlwriter.h"
#include "kvworld.h"

namespace {

constexpr double kPiVrml = 3.14159265358979323846;
constexpr double kTol = 1e-6;
// The engine's lamp lights carry no lighting-influence value: lamps count in full.
constexpr double kInfluence = 1.0;

struct V3 { double x, y, z; };
V3 Conv(const vct3& p) { return {p.x, p.z, -p.y}; }
V3 SubVrml(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 CrossVrml(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double DotVrml(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool NearVrml(double a, double b) { return std::fabs(a - b) <= kTol; }

// What the VRML material of a face is made from.
struct MatDesc {
    double ka = 0;
    double diffuse[3] = {}, ambient[3] = {}, specular[3] = {}, emissive[3] = {};
    double shininess = 0, transparency = 0;
    // Descriptive values.
    double rawDiffuse[3] = {}, kd = 0, rawSpecular[3] = {}, ks = 0;
    double texColour[3] = {-1, -1, -1};
    long emissiveFlag = 0, textured = 0, texMask = 0, reflMap = 0, mixed = 0, specFlag = 0,
         transFlag = 0, bothSides = 0;
    double transValue = 0, ior = 0, phong = 0;

    bool Same(const MatDesc& o) const {
        if (!NearVrml(ka, o.ka) || !NearVrml(shininess, o.shininess) || !NearVrml(transparency, o.transparency))
            return false;
        for (int c = 0; c < 3; ++c)
            if (!NearVrml(diffuse[c], o.diffuse[c]) || !NearVrml(ambient[c], o.ambient[c]) ||
                !NearVrml(specular[c], o.specular[c]) || !NearVrml(emissive[c], o.emissive[c]))
                return false;
        return true;
    }
};

MatDesc Describe(const matTyp& m, const float* tex) {
    MatDesc d;
    const uint32_t bits = m.Bits;
    const bool marker = (bits >> 16) == 0xAFFE;
    d.ka = m.ka;
    for (int c = 0; c < 3; ++c) {
        const double base = tex ? ((bits & 0x08) ? tex[c] * m.diffuse[c] : tex[c]) : m.diffuse[c];
        d.diffuse[c] = base * m.kd;
        d.ambient[c] = base * m.ka;
        d.emissive[c] = (bits & 0x04) ? m.diffuse[c] * m.kd : 0;
        d.rawDiffuse[c] = m.diffuse[c];
        d.rawSpecular[c] = m.specular[c];
        d.texColour[c] = tex ? tex[c] : -1;
    }
    bool bright = false;
    for (int c = 0; c < 3; ++c) bright |= m.specular[c] * m.ks > 0.3f;
    d.specFlag = marker && (bits & 0x40) ? 1 : 0;
    for (int c = 0; c < 3; ++c) d.specular[c] = (d.specFlag || bright) ? m.specular[c] * m.ks * 0.5 : 0;
    d.shininess = m.Oe / 200.0;
    if (m.alpha == 0) d.transparency = 0;
    else d.transparency = 1 - m.alpha > 0 ? 1 - m.alpha : 0.01;
    d.kd = m.kd;
    d.ks = m.ks;
    d.emissiveFlag = (bits >> 2) & 1;
    d.textured = (bits & 0x01) && tex ? 1 : 0;
    d.texMask = (bits >> 1) & 1;
    d.reflMap = (bits >> 5) & 1;
    d.mixed = tex && (bits & 0x08) ? 1 : 0;
    d.transFlag = m.alpha > 0 ? 1 : 0;
    d.transValue = m.alpha > 0 ? m.alpha : 0.01;
    d.ior = marker ? ((bits >> 10) & 63) * 0.1 + 0.1 : 0.01;
    d.phong = m.Oe;
    d.bothSides = (bits >> 4) & 1;
    return d;
}

matTyp MaterialOfVrml(const kviobjtyp* iobj, uint32_t n) {
    matTyp m{};
    if (iobj->pmats) kvMatFromPrepared(&iobj->pmats[n], &m);
    else m = iobj->obj->mats[n];
    return m;
}

// The texture colour of a material on an instance, or null.
const float* TexColour(const kviobjtyp* iobj, const matTyp& m) {
    const kvobjtyp* obj = iobj->obj;
    if (!(m.Bits & 0x01) || m.texIndex < 0 || static_cast<uint32_t>(m.texIndex) >= obj->texCnt ||
        !iobj->texs || !iobj->texs[m.texIndex])
        return nullptr;
    return iobj->texs[m.texIndex]->colour;
}

// Appends v unless an equal entry exists (searched from the back); returns its index.
int32_t Intern(std::vector<double>& list, const double* v, int comps) {
    const size_t n = list.size() / static_cast<size_t>(comps);
    for (size_t i = n; i-- > 0;) {
        bool same = true;
        for (int c = 0; c < comps && same; ++c) same = NearVrml(list[i * static_cast<size_t>(comps) + static_cast<size_t>(c)], v[c]);
        if (same) return static_cast<int32_t>(i);
    }
    list.insert(list.end(), v, v + comps);
    return static_cast<int32_t>(n);
}


// ---- one mesh per material --------------------------------------------------------------

struct Mesh {
    MatDesc mat;
    std::vector<double> coords, texCoords;
    std::vector<int32_t> coordIndex, texIndex, faceTex;
    std::vector<const kvtextyp*> textures;
};

void WriteMaterialComments(kv::VrmlWriter& w, const MatDesc& d) {
    if (!w.materialInfo) return;
    auto r = [&](double v) { return w.Real(v); };
    char buf[64];
    auto l = [&](const char* f, long v) { std::snprintf(buf, sizeof buf, f, v); return std::string(buf); };
    w.Comment("DiffuseColor " + r(d.rawDiffuse[0]) + " " + r(d.rawDiffuse[1]) + " " + r(d.rawDiffuse[2]));
    w.Comment("AmbientReflection " + r(d.ka));
    w.Comment("DiffuseReflection " + r(d.kd));
    w.Comment(l("EmissiveFlag %ld", d.emissiveFlag));
    w.Comment("TextureColor " + r(d.texColour[0]) + " " + r(d.texColour[1]) + " " + r(d.texColour[2]));
    w.Comment(l("TexturedFlag %ld", d.textured));
    w.Comment(l("TexturemaskFlag %ld", d.texMask));
    w.Comment(l("ReflexionmapFlag %ld", d.reflMap));
    w.Comment(l("MixedtextureFlag %ld", d.mixed));
    w.Comment("SpecularColor " + r(d.rawSpecular[0]) + " " + r(d.rawSpecular[1]) + " " + r(d.rawSpecular[2]));
    w.Comment("SpecularReflection " + r(d.ks));
    w.Comment(l("SpecularFlag %ld", d.specFlag));
    w.Comment(l("TransparencyFlag %ld", d.transFlag));
    w.Comment("Transparency " + r(d.transValue > 0 ? d.transValue : 0.01));
    w.Comment("IOR " + r(d.ior > 0 ? d.ior : 0.01));
    w.Comment("PhongSize " + r(d.phong > 0 ? d.phong : 1));
    w.Comment(l("BothSidesVisibleFlag %ld", d.bothSides));
}

const char* kShapeHints[4][2] = {{"vertexOrdering", "COUNTERCLOCKWISE"}, {"shapeType", "SOLID"},
                                 {"faceType", "CONVEX"}, {nullptr, nullptr}};

// The faces of texture t (all faces when t is negative).
void Subset(const Mesh& m, int t, std::vector<int32_t>& ci, std::vector<int32_t>& ti, int32_t& faces) {
    faces = 0;
    for (size_t f = 0; f < m.faceTex.size(); ++f) {
        if (t >= 0 && m.faceTex[f] != t) continue;
        ci.insert(ci.end(), m.coordIndex.begin() + static_cast<long>(4 * f), m.coordIndex.begin() + static_cast<long>(4 * f + 4));
        if (!m.texIndex.empty())
            ti.insert(ti.end(), m.texIndex.begin() + static_cast<long>(4 * f), m.texIndex.begin() + static_cast<long>(4 * f + 4));
        ++faces;
    }
}

void WriteMesh1(kv::VrmlWriter& w, const Mesh& m, bool tex) {
    w.Node("Group");
    w.Node("Coordinate3");
    w.MFReal("point", m.coords, 3);
    w.End();
    w.Node("Material");
    w.MFReal("ambientColor", {m.mat.ambient[0], m.mat.ambient[1], m.mat.ambient[2]}, 3);
    w.MFReal("diffuseColor", {m.mat.diffuse[0], m.mat.diffuse[1], m.mat.diffuse[2]}, 3);
    w.MFReal("specularColor", {m.mat.specular[0], m.mat.specular[1], m.mat.specular[2]}, 3);
    w.MFReal("emissiveColor", {m.mat.emissive[0], m.mat.emissive[1], m.mat.emissive[2]}, 3);
    w.MFReal("shininess", {m.mat.shininess}, 1);
    w.MFReal("transparency", {m.mat.transparency}, 1);
    w.End();
    w.Node("MaterialBinding");
    w.SFWord("value", "PER_FACE_INDEXED");
    w.End();
    w.Node("ShapeHints");
    for (int i = 0; kShapeHints[i][0]; ++i) w.SFWord(kShapeHints[i][0], kShapeHints[i][1]);
    w.SFReal("creaseAngle", 0.7071067811865);
    w.End();
    const int textures = tex ? static_cast<int>(m.textures.size()) : 0;
    if (tex) {
        w.Node("TextureCoordinate2");
        w.MFReal("point", m.texCoords, 2);
        w.End();
    }
    for (int t = tex ? 0 : -1; t < textures; ++t) {
        std::vector<int32_t> ci, ti;
        int32_t faces = 0;
        Subset(m, t, ci, ti, faces);
        const std::string url = t >= 0 ? w.TextureUrl(m.textures[static_cast<size_t>(t)]) : "";
        if (t >= 0) {
            w.Node("Group");
            w.Node("Texture2");
            if (!url.empty()) w.SFString("filename", url);
            w.SFWord("wrapS", "REPEAT");
            w.SFWord("wrapT", "REPEAT");
            w.End();
        }
        w.Node("IndexedFaceSet");
        w.MFLong("coordIndex", ci);
        w.MFLong("materialIndex", std::vector<int32_t>(static_cast<size_t>(faces), 0));
        if (!url.empty()) w.MFLong("textureCoordIndex", ti);
        w.End();
        if (t >= 0) w.End();
    }
    w.End();
}

void WriteShape2(kv::VrmlWriter& w, const Mesh& m, int t, bool tex, bool first) {
    std::vector<int32_t> ci, ti;
    int32_t faces = 0;
    Subset(m, t, ci, ti, faces);
    const std::string url = t >= 0 ? w.TextureUrl(m.textures[static_cast<size_t>(t)]) : "";
    // Lists of a mesh split by texture are shared by name, as the settings say.
    const bool shareMat = tex && w.shareMaterials, shareCoord = tex && w.shareCoordinates,
               shareTex = tex && w.shareTexCoords;
    w.Node("Shape");
    w.NodeField("appearance");
    w.Node("Appearance");
    w.NodeField("material");
    if (shareMat && !first) {
        w.Use("WN_Material");
    } else {
        w.Node("Material", shareMat ? "WN_Material" : nullptr);
        WriteMaterialComments(w, m.mat);
        w.SFReal("ambientIntensity", m.mat.ka);
        w.SFVec3("diffuseColor", m.mat.diffuse[0], m.mat.diffuse[1], m.mat.diffuse[2]);
        w.SFVec3("emissiveColor", m.mat.emissive[0], m.mat.emissive[1], m.mat.emissive[2]);
        w.SFReal("shininess", m.mat.shininess);
        w.SFVec3("specularColor", m.mat.specular[0], m.mat.specular[1], m.mat.specular[2]);
        w.SFReal("transparency", m.mat.transparency);
        w.End();
    }
    if (!url.empty()) {
        w.NodeField("texture");
        w.Node("ImageTexture");
        w.MFString("url", {url});
        w.SFWord("repeatS", "TRUE");
        w.SFWord("repeatT", "TRUE");
        w.End();
    }
    w.End();  // Appearance
    w.NodeField("geometry");
    w.Node("IndexedFaceSet");
    w.NodeField("coord");
    if (shareCoord && !first) {
        w.Use("WN_KoorListe");
    } else {
        w.Node("Coordinate", shareCoord ? "WN_KoorListe" : nullptr);
        w.MFReal("point", m.coords, 3);
        w.End();
    }
    const bool texCoords = tex && m.texCoords.size() > 2 && (first || !url.empty());
    if (texCoords) {
        w.NodeField("texCoord");
        if (shareTex && !first) {
            w.Use("WN_TexkoorListe");
        } else {
            w.Node("TextureCoordinate", shareTex ? "WN_TexkoorListe" : nullptr);
            w.MFReal("point", m.texCoords, 2);
            w.End();
        }
    }
    w.SFWord("ccw", "TRUE");
    w.SFWord("colorPerVertex", "FALSE");
    w.SFWord("convex", "TRUE");
    w.SFReal("creaseAngle", 0.7071067811865);
    w.SFWord("solid", "TRUE");
    w.MFLong("coordIndex", ci);
    if (texCoords && !url.empty()) w.MFLong("texCoordIndex", ti);
    w.End();  // IndexedFaceSet
    w.End();  // Shape
}

void WriteMesh2(kv::VrmlWriter& w, const Mesh& m, bool tex) {
    w.Node("Group");
    w.Children();
    if (!tex) {
        WriteShape2(w, m, -1, false, true);
    } else {
        for (size_t t = 0; t < m.textures.size(); ++t) {
            w.Node("Group");
            w.Children();
            WriteShape2(w, m, static_cast<int>(t), true, t == 0);
            w.EndChildren();
        }
    }
    w.EndChildren();
}

bool Mirrors(const double* m) {
    const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
                       m[2] * (m[4] * m[9] - m[5] * m[8]);
    return det < 0;
}

void AddFaceVrml(Mesh& mesh, const kviobjtyp* iobj, const kvareatyp& a, bool tex, kv::VrmlWriter& w) {
    const kvobjtyp* obj = iobj->obj;
    const int corners = (a.flags & kAreaQuad) ? 4 : 3;
    V3 c[4];
    double uv[4][2];
    for (int k = 0; k < corners; ++k) {
        const kvpnttyp& p = obj->pnts[a.p[k]];
        c[k] = Conv(p.p);
        if (w.version == 200) {
            double out[4];
            w.Transform(c[k].x, c[k].y, c[k].z, 1, out);
            c[k] = {out[0], out[1], out[2]};
        }
        uv[k][0] = p.u;
        uv[k][1] = -p.v;
    }
    const V3 n = a.norm ? Conv(a.norm->n) : V3{0, 1, 0};
    V3 tn = CrossVrml(SubVrml(c[2], c[0]), SubVrml(c[1], c[0]));
    const double len = std::sqrt(DotVrml(tn, tn));
    bool swap = len > 0 && DotVrml({tn.x / len, tn.y / len, tn.z / len}, n) > kTol;
    if (w.version == 200 && Mirrors(w.matrix)) swap = !swap;

    const kvtextyp* t = nullptr;
    if (tex) {
        const matTyp m = MaterialOfVrml(iobj, a.matIndex);
        if ((m.Bits & 0x01) && a.texIndex >= 0 && static_cast<uint32_t>(a.texIndex) < obj->texCnt && iobj->texs)
            t = iobj->texs[a.texIndex];
    }
    int32_t ti = -1;
    if (tex) {
        for (size_t i = 0; i < mesh.textures.size(); ++i)
            if (mesh.textures[i] == t) ti = static_cast<int32_t>(i);
        if (ti < 0) {
            mesh.textures.push_back(t);
            ti = static_cast<int32_t>(mesh.textures.size() - 1);
        }
    }
    const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int tr = 0; tr < (corners == 4 ? 2 : 1); ++tr) {
        int idx[3] = {tris[tr][0], tris[tr][1], tris[tr][2]};
        if (swap) std::swap(idx[1], idx[2]);
        for (int k : idx) {
            const double pv[3] = {c[k].x, c[k].y, c[k].z};
            mesh.coordIndex.push_back(Intern(mesh.coords, pv, 3));
            if (tex) mesh.texIndex.push_back(Intern(mesh.texCoords, uv[k], 2));
        }
        mesh.coordIndex.push_back(-1);
        if (tex) mesh.texIndex.push_back(-1);
        mesh.faceTex.push_back(tex ? ti : 0);
    }
}

void WriteLights(kv::VrmlWriter& w, const kviobjtyp* iobj) {
    const kvobjtyp* obj = iobj->obj;
    if (!obj->lamps || !obj->lampCnt) return;
    const double f = kInfluence;
    for (uint32_t l = 0; l < obj->lampCnt; ++l) {
        const lstyp* ls = iobj->lamps ? iobj->lamps[l] : nullptr;
        const bool on = ls && ls->on;
        const float* colour = ls ? ls->colour : obj->lamps[l].colour;
        V3 loc = Conv(obj->lamps[l].pos);
        w.Node("Group");
        if (w.version == 200) {
            double out[4];
            w.Transform(loc.x, loc.y, loc.z, 1, out);
            loc = {out[0], out[1], out[2]};
            w.Children();
            w.Node("PointLight");
            if (w.materialInfo) w.Comment("LightingInfluence " + w.Real(f));
            w.SFReal("ambientIntensity", w.AmbientMax());
            const double* a = w.attenuation;
            w.SFVec3("attenuation", a[0] + a[1] * (1 - f), a[2] + a[3] * (1 - f), a[4] + a[5] * (1 - f));
            w.SFVec3("color", colour[0] * 0.5, colour[1] * 0.5, colour[2] * 0.5);
            w.SFReal("intensity", on ? w.intensityFactor : 0);
            w.SFVec3("location", loc.x, loc.y, loc.z);
            w.SFWord("on", on ? "TRUE" : "FALSE");
            w.SFReal("radius", f * 9.9 + 0.1);
            w.End();
            w.EndChildren();
        } else {
            w.Node("PointLight");
            w.SFWord("on", on ? "TRUE" : "FALSE");
            w.SFReal("intensity", on ? w.intensityFactor : 0);
            w.SFVec3("color", colour[0] * 0.5, colour[1] * 0.5, colour[2] * 0.5);
            w.SFVec3("location", loc.x, loc.y, loc.z);
            w.End();
            w.End();
        }
    }
}

// Rows of one list, grouped: instances of one object with equal lamp colours follow each
// other and share a group number.
struct RowVrml { kviobjtyp* iobj; const kviobjtyp* head; int group; };

bool SameLamps(const kviobjtyp* a, const kviobjtyp* b) {
    const uint32_t n = a->obj->lampCnt;
    if (n != b->obj->lampCnt) return false;
    for (uint32_t l = 0; l < n; ++l) {
        const lstyp* la = a->lamps ? a->lamps[l] : nullptr;
        const lstyp* lb = b->lamps ? b->lamps[l] : nullptr;
        if (!la || !lb) { if (la != lb) return false; continue; }
        for (int c = 0; c < 3; ++c)
            if (!NearVrml(la->colour[c], lb->colour[c])) return false;
    }
    return true;
}

std::vector<RowVrml> GroupRows(kvIObjList list) {
    std::vector<RowVrml> rows;
    for (int i = 0; list[i]; ++i)
        rows.push_back({list[i], list[i]->obj ? list[i]->obj->firstIObj : nullptr, -1});
    int next = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].group >= 0) continue;
        rows[i].group = next;
        size_t last = i;
        for (size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[j].group >= 0 || !rows[j].iobj->obj || rows[j].head != rows[i].head ||
                !rows[i].iobj->obj || !SameLamps(rows[i].iobj, rows[j].iobj))
                continue;
            RowVrml moved = rows[j];
            moved.group = next;
            rows.erase(rows.begin() + static_cast<long>(j));
            rows.insert(rows.begin() + static_cast<long>(last + 1), moved);
            ++last;
        }
        ++next;
    }
    return rows;
}

void ConvertMatrix(const kvmat44 pos, double out[16]) {
    kvmat44 m;
    if (kv::IsUnitMarker(pos)) kv::SetIdentity(m);
    else kv::CopyMat(pos, m);
    const float* s = &m[0][0];
    const double r[16] = {s[0], s[2], -s[1], s[3], s[8], s[10], -s[9], s[11],
                          -s[4], -s[6], s[5], -s[7], s[12], s[14], -s[13], s[15]};
    std::memcpy(out, r, sizeof r);
}

void ExportListVrml(kv::VrmlWriter& w, kvIObjList list, bool tex) {
    if (!list) return;
    const std::vector<RowVrml> rows = GroupRows(list);
    int lastGroup = -1;
    for (const RowVrml& row : rows) {
        if (!row.iobj->obj) continue;
        double m[16];
        ConvertMatrix(row.iobj->pos, m);
        if (w.version == 200) {
            std::memcpy(w.matrix, m, sizeof m);
            w.Node("Transform");
            w.Children();
            w.Node("Group", "Objekt");
            w.Children();
            kvVrmlWriteObject(row.iobj, tex);
            w.EndChildren();
            w.EndChildren();
            const double id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            std::memcpy(w.matrix, id, sizeof id);
        } else {
            w.Node("Separator");
            w.Node("MatrixTransform");
            w.SFMatrix("matrix", m);
            w.End();
            if (row.group == lastGroup) {
                w.Use("Objekt");
            } else {
                w.Node("Group", "Objekt");
                kvVrmlWriteObject(row.iobj, tex);
                w.End();
            }
            w.End();
        }
        lastGroup = row.group;
    }
}

}  // namespace

int kvVrmlOpenScene(const char* path, float ex, float ey, float ez, float ax, float ay, float az,
                    float heading, float fov, int version) {
    kv::VrmlWriter& w = kv::TheVrmlWriter();
    w.SetVersion(version);
    w.ReadConfig(nullptr);  // a settings file may change the version and the layout
    const char* file = path && *path ? path : "orvan.wrl";
    const double pos[3] = {ex, ey, ez}, orient[4] = {ax, ay, az, heading};
    return w.BeginScene(file, pos, orient, fov);
}

int kvVrmlCloseScene() {
    return kv::TheVrmlWriter().EndScene();
}

int kvVrmlWriteObject(kviobjtyp* iobj, int withTextures) {
    kv::VrmlWriter& w = kv::TheVrmlWriter();
    if (!iobj || !iobj->obj) return w.Error();
    const kvobjtyp* obj = iobj->obj;
    WriteLights(w, iobj);
    const bool tex = withTextures != 0;
    std::vector<Mesh> meshes;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        bool valid = a.matIndex < obj->matCnt;
        for (int k = 0; k < ((a.flags & kAreaQuad) ? 4 : 3); ++k) valid &= a.p[k] < obj->pntCnt;
        if (!valid) continue;
        const matTyp m = MaterialOfVrml(iobj, a.matIndex);
        const MatDesc d = Describe(m, TexColour(iobj, m));
        Mesh* mesh = nullptr;
        for (Mesh& x : meshes)
            if (x.mat.Same(d)) mesh = &x;
        if (!mesh) {
            meshes.emplace_back();
            mesh = &meshes.back();
            mesh->mat = d;
        }
        AddFaceVrml(*mesh, iobj, a, tex, w);
    }
    for (const Mesh& m : meshes) {
        if (w.version == 200) WriteMesh2(w, m, tex);
        else WriteMesh1(w, m, tex);
    }
    return w.Error();
}

int kvVrmlRoomScene(kvdrawtyp* ctx, kvIObjList a, kvIObjList b, int withTextures, const char* path,
                    int version) {
    try {
        kv::VrmlWriter& w = kv::TheVrmlWriter();
        w.SetAmbient(0.34, 0.34, 0.34);
        double pos[3] = {0, 0, 0}, axis[3] = {0, 1, 0}, theta = 0, fov = kPiVrml / 4;
        if (ctx && ctx->world) {
            const kvworldtyp& wd = *ctx->world;
            pos[0] = wd.eye.x; pos[1] = wd.eye.z; pos[2] = -wd.eye.y;
            const double ax = wd.eye.x - wd.lookAt.x, bx = wd.lookAt.y - wd.eye.y;
            const double D = std::sqrt(ax * ax + bx * bx);
            double s, c;
            if (D == 0) { s = ax; c = std::sqrt(std::fmax(0.0, 1 - ax * ax)); }
            else { s = ax / D; c = bx / D; }
            theta = std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
            if (s < 0) theta = 2 * kPiVrml - theta;
            if (std::fabs(s * s + c * c - 1) > kTol) theta = 0;
            axis[0] = wd.up.x; axis[1] = wd.up.z; axis[2] = -wd.up.y;
            const double d = wd.dist, v = wd.vmin;
            fov = 2 * (kPiVrml / 2 - std::asin(d / std::sqrt(v * v + d * d)));
        }
        kvVrmlOpenScene(path, static_cast<float>(pos[0]), static_cast<float>(pos[1]),
                        static_cast<float>(pos[2]), static_cast<float>(axis[0]),
                        static_cast<float>(axis[1]), static_cast<float>(axis[2]),
                        static_cast<float>(theta), static_cast<float>(fov), version);
        ExportListVrml(w, b, withTextures != 0);
        ExportListVrml(w, a, withTextures != 0);
        return kvVrmlCloseScene() == 0 ? 1 : 0;
    } catch (...) {
        kv::TheVrmlWriter().Close();  // the file is not left open after a failure
        return 0;
    }
}

int kvExportRoomAndHoles(kvdrawtyp* ctx, kvIObjList rooms, kvIObjList holes, int32_t, void*,
                         const char* path) {
    const bool tex = ctx && (ctx->mode == 2 || ctx->mode == 3);
    return kvVrmlRoomScene(ctx, rooms, holes, tex ? 1 : 0, path, 200);
}
