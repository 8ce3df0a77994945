// The VRML writer's settings as the engine's exports: setters that clamp, getters, the real
// number formatter into a caller's buffer, texture URLs of the open document and the near
// comparisons the scene exporter merges its lists with.
#include <cmath>
#include <cstring>
#include <string>

#include "kvexport.h"
#include "kvvrmlwriter.h"

namespace kvvrmlsettings {

kv::VrmlWriter& W() { return kv::TheVrmlWriter(); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
bool Switch(int v) { return v >= 1; }

}  // namespace kvvrmlsettings

using kvvrmlsettings::Clamp;
using kvvrmlsettings::Switch;
using kvvrmlsettings::W;

OVVISU_API int kvVrmlReadConfig(const char* path) { return W().ReadConfig(path); }
OVVISU_API int kvVrmlSetFolder(const char* folder) {
    W().SetFolder(folder);
    return W().Error();
}

OVVISU_API int kvVrmlSetVersion(int v) { W().SetVersion(v); return W().Error(); }
OVVISU_API int kvVrmlGetVersion() { return W().version; }
OVVISU_API int kvVrmlSetNumbersPerLine(int v) { W().numbersPerLine = Clamp(v, 1, 16); return W().Error(); }
OVVISU_API int kvVrmlGetNumbersPerLine() { return W().numbersPerLine; }
OVVISU_API int kvVrmlSetIndent(int v) { W().indentStep = Clamp(v, 0, 16); return W().Error(); }
OVVISU_API int kvVrmlGetIndent() { return W().indentStep; }
OVVISU_API int kvVrmlSetRealOptimisation(int v) { W().realOptimisation = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetRealOptimisation() { return W().realOptimisation ? 1 : 0; }
OVVISU_API int kvVrmlSetDecimals(int v) { W().decimals = Clamp(v, 0, 16); return W().Error(); }
OVVISU_API int kvVrmlGetDecimals() { return W().decimals; }
OVVISU_API int kvVrmlSetLevel(int v) { W().level = Clamp(v, 0, 4); return W().Error(); }
OVVISU_API int kvVrmlGetLevel() { return W().level; }
OVVISU_API int kvVrmlSetTexturePrefix(const char* t) { W().texturePrefix = t ? t : ""; return W().Error(); }
OVVISU_API const char* kvVrmlGetTexturePrefix() { return W().texturePrefix.c_str(); }
OVVISU_API int kvVrmlSetTextureExt(const char* t) { W().textureExt = t ? t : ""; return W().Error(); }
OVVISU_API const char* kvVrmlGetTextureExt() { return W().textureExt.c_str(); }
OVVISU_API int kvVrmlSetTextureQuality(int v) { W().textureQuality = Clamp(v, 0, 100); return W().Error(); }
OVVISU_API int kvVrmlGetTextureQuality() { return W().textureQuality; }
OVVISU_API int kvVrmlSetTextureSmoothing(int v) { W().textureSmoothing = Clamp(v, 0, 100); return W().Error(); }
OVVISU_API int kvVrmlGetTextureSmoothing() { return W().textureSmoothing; }
OVVISU_API int kvVrmlSetTextureDepth(int v) { W().textureDepth = Clamp(v, 0, 24); return W().Error(); }
OVVISU_API int kvVrmlGetTextureDepth() { return W().textureDepth; }
OVVISU_API int kvVrmlSetShareMaterials(int v) { W().shareMaterials = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetShareMaterials() { return W().shareMaterials ? 1 : 0; }
OVVISU_API int kvVrmlSetShareColours(int v) { W().shareColours = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetShareColours() { return W().shareColours ? 1 : 0; }
OVVISU_API int kvVrmlSetShareCoordinates(int v) { W().shareCoordinates = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetShareCoordinates() { return W().shareCoordinates ? 1 : 0; }
OVVISU_API int kvVrmlSetShareNormals(int v) { W().shareNormals = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetShareNormals() { return W().shareNormals ? 1 : 0; }
OVVISU_API int kvVrmlSetShareTexCoords(int v) { W().shareTexCoords = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetShareTexCoords() { return W().shareTexCoords ? 1 : 0; }

OVVISU_API int kvVrmlSetDefaultLight(int index, int on, double intensity, double r, double g, double b) {
    if (index > 6) return 0;
    W().SetDefaultLight(index, on, intensity, r, g, b);
    return 1;
}

OVVISU_API int kvVrmlGetDefaultLight(int index, int* on, double* intensity, double* r, double* g, double* b) {
    kv::VrmlWriter& w = W();
    if (index == -1) {
        int n = 0;
        for (int l = 0; l < 7; ++l) n += w.defaultLightOn[l] ? 1 : 0;
        return n;
    }
    if (index < 0 || index > 6) return 0;
    if (on) *on = w.defaultLightOn[index];
    double* outs[4] = {intensity, r, g, b};
    for (int i = 0; i < 4; ++i)
        if (outs[i]) *outs[i] = w.defaultLight[index][i];
    return w.defaultLightOn[index];
}

OVVISU_API int kvVrmlSetAmbientLight(int on, const double values[8]) {
    if (!values) return W().Error();
    W().ambientLightOn = on;
    std::memcpy(W().ambientLight, values, sizeof W().ambientLight);
    return W().Error();
}

OVVISU_API int kvVrmlGetAmbientLight(int* on, double values[8]) {
    if (on) *on = W().ambientLightOn;
    if (values) std::memcpy(values, W().ambientLight, sizeof W().ambientLight);
    return W().ambientLightOn;
}

OVVISU_API int kvVrmlSetIntensityFactor(double v) { W().intensityFactor = v < 0 ? 0 : v; return W().Error(); }
OVVISU_API double kvVrmlGetIntensityFactor() { return W().intensityFactor; }

OVVISU_API int kvVrmlSetAttenuation(const double a[6]) {
    for (int i = 0; a && i < 6; ++i)
        if (a[i] >= 0) W().attenuation[i] = a[i];
    return W().Error();
}

OVVISU_API int kvVrmlGetAttenuation(double a[6]) {
    if (a) std::memcpy(a, W().attenuation, sizeof W().attenuation);
    return W().Error();
}

OVVISU_API int kvVrmlSetPovrayComments(int v) { W().materialInfo = Switch(v); return W().Error(); }
OVVISU_API int kvVrmlGetPovrayComments() { return W().materialInfo ? 1 : 0; }
OVVISU_API int kvVrmlSetGlobalAmbient(double r, double g, double b) { W().SetAmbient(r, g, b); return W().Error(); }
OVVISU_API double kvVrmlGetGlobalAmbient(int component) {
    return component >= 0 && component < 3 ? W().ambient[component] : 0.0;
}
OVVISU_API double kvVrmlGetGlobalAmbientMax() { return W().AmbientMax(); }

OVVISU_API int kvVrmlSetMatrix(const double m[16]) {
    if (m && W().Error() == 0) std::memcpy(W().matrix, m, sizeof W().matrix);
    return W().Error();
}

OVVISU_API int kvVrmlGetMatrix(double m[16]) {
    if (m) std::memcpy(m, W().matrix, sizeof W().matrix);
    return W().Error();
}

OVVISU_API int kvVrmlTransform(double x, double y, double z, double w, double out[4]) {
    if (out) W().Transform(x, y, z, w, out);
    return W().Error();
}

// The formatted number of any length goes into a buffer of size bytes; -3 without a buffer,
// -4 when it does not fit (nothing is cut).
OVVISU_API int kvVrmlFormatReal(char* buffer, int size, double value, int decimals) {
    if (!buffer) return -3;
    const std::string s = kv::VrmlFormatReal(value, decimals);
    if (size <= 0 || s.size() + 1 > static_cast<size_t>(size)) return -4;
    std::memcpy(buffer, s.c_str(), s.size() + 1);
    return W().Error() == -99999 ? 0 : W().Error();
}

OVVISU_API int kvVrmlTextureUrl(kvtextyp* tex, char* url, int size) {
    const std::string u = W().TextureUrl(tex);
    if (url && size > 0) {
        std::strncpy(url, u.c_str(), static_cast<size_t>(size) - 1);
        url[size - 1] = 0;
    }
    return W().Error();
}

OVVISU_API int kvVrmlNear1(double a, double b, double tol) { return std::fabs(a - b) <= tol ? 1 : 0; }
OVVISU_API int kvVrmlNear2(const double* a, const double* b, double tol) {
    return kvVrmlNear1(a[0], b[0], tol) && kvVrmlNear1(a[1], b[1], tol) ? 1 : 0;
}
OVVISU_API int kvVrmlNear3(const double* a, const double* b, double tol) {
    return kvVrmlNear2(a, b, tol) && kvVrmlNear1(a[2], b[2], tol) ? 1 : 0;
}
