// The engine's VRML writer, as far as the room-and-holes scene needs it: the document with
// its header and trailer, the layout primitives (indentation, braces, DEF/USE), single- and
// multi-value fields, the real-number formatter, the settings the scene uses and the scene
// frame (cameras, navigation, background, default lights). VRML 1.0 and 2.0.
//
// Numbers are formatted without the C library's locale, so a decimal point is written
// whatever locale the process runs in.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct kvtextyp;

namespace kv {

std::string VrmlFormatReal(double v, int decimals);

class VrmlWriter {
public:
    // Settings (defaults as without a settings file).
    int version = 200;
    int decimals = 5;
    bool realOptimisation = true;
    int level = 4;
    int indentStep = 0;
    int numbersPerLine = 16;
    double intensityFactor = 0.5;
    double attenuation[6] = {1, 0, 0, 0, 0, 0};
    bool materialInfo = false;  // descriptive comment lines for a POV-Ray converter
    double ambient[3] = {0.34, 0.34, 0.34};
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int defaultLightOn[7] = {0, 0, 0, 0, 0, 0, 0};
    double defaultLight[7][4] = {};  // intensity, red, green, blue
    int ambientLightOn = 1;
    double ambientLight[8] = {0.5, 1, 1, 1, 0, -1, -1, 0};

    // Texture naming and picture settings (kept and clamped; pictures are not written here).
    std::string texturePrefix;
    std::string textureExt = "jpg";
    int textureQuality = 50;
    int textureSmoothing = 0;
    int textureDepth = 24;
    bool shareMaterials = true, shareColours = true, shareCoordinates = true, shareNormals = true,
         shareTexCoords = true;

    // Reads the settings file: the given path, else "vrml.cfg" in the writer's folder; 0 when
    // a file was read, -1 when none opens (nothing changes then).
    int ReadConfig(const char* path);
    // The folder of the settings and insert files (null or empty: the program's folder).
    void SetFolder(const char* folder);
    std::string Folder() const;
    // The URL of a texture in the current document; the texture is written once per document
    // as a picture beside it. A texture whose picture cannot be written has no URL.
    std::string TextureUrl(const kvtextyp* tex);
    void SetVersion(int v) { version = v == 200 ? 200 : 100; }
    void SetDefaultLight(int index, int on, double intensity, double r, double g, double b);

    int Error() const { return err_; }
    int Open(const char* path);
    int Close();
    void SetAmbient(double r, double g, double b);
    double AmbientMax() const;
    void Transform(double x, double y, double z, double w, double out[4]) const;

    // Layout and nodes.
    std::string Real(double v) const;
    void Node(const char* kind, const char* defName = nullptr);  // name line and "{"
    void Use(const char* name);
    void End();                                  // "}"
    void Children(const char* field = "children");  // VRML 2.0 grouping: field and "["
    void EndChildren();                          // "]" and "}"
    void Comment(const std::string& text);
    void Raw(const std::string& text);

    // Fields.
    void SFWord(const char* name, const char* word);
    void SFString(const char* name, const std::string& s);
    void SFLong(const char* name, int32_t v);
    void SFReal(const char* name, double v);
    void SFVec2(const char* name, double x, double y);
    void SFVec3(const char* name, double x, double y, double z);
    void SFRotation(const char* name, double x, double y, double z, double a);
    void MFString(const char* name, const std::vector<std::string>& v);
    void MFLong(const char* name, const std::vector<int32_t>& v);
    void MFReal(const char* name, const std::vector<double>& v, int components);
    void SFMatrix(const char* name, const double m[16]);
    void NodeField(const char* name);  // a VRML 2.0 SFNode field: the node follows

    // Scene frame.
    int BeginScene(const char* path, const double pos[3], const double orient[4], double fov);
    void SceneLights2();  // navigation, background and lights of a VRML 2.0 scene
    void Scene1(const double pos[3], const double orient[4], double fov);  // the VRML 1.0 frame
    int EndScene();

private:
    void BeginElement();
    void Write(const std::string& s);
    void Newline();
    void OpenBlock(char c);
    void CloseBlock(char c);
    void FieldName(const char* name);
    void SFPrefix(const char* name);
    // Copies the insert file of the number (vrml_insert<n>.txt in the folder) when it exists;
    // false when there is none.
    bool CopyInsert(int n);
    void MFValues(const char* name, size_t count, int numbersPerValue, int limit,
                  const std::vector<std::string>& texts);

    FILE* f_ = nullptr;
    int err_ = -99999;
    std::string indent_;
    bool justOpened_ = false;
    bool justClosed_ = false;
    std::string path_;
    std::string folder_;
    // Texture files of the current document.
    std::string texDir_, texBase_;
    int32_t texCounter_ = 0, texRunning_ = 0;
    std::vector<std::pair<const kvtextyp*, std::string>> texTable_;
};

// The engine-wide writer the scene export uses.
VrmlWriter& TheVrmlWriter();

}  // namespace kv
