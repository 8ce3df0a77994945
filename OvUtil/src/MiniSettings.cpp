// The mini settings functions: values and whole records (pens, fills, texture properties)
// kept under keys of ini files through COvIniFile.
#include <io.h>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>
#include "IniValue.h"
#include "NumberText.h"
#include "OvUtil.h"

namespace {

// The handles made by mini_open that are still open: a stale or foreign pointer is refused
// instead of being used.
std::mutex g_handlesLock;
std::unordered_set<const COvIniFile*> g_handlesMiniSettings;

bool IsOpenMiniSettings(mini_handle h) {
    if (!h) return false;
    std::lock_guard<std::mutex> lock(g_handlesLock);
    return g_handlesMiniSettings.count(h) != 0;
}

// The value of a present key; false when the key (or its section) is missing.
bool ReadMiniSettings(mini_handle h, const char* section, const char* key, std::string& value) {
    return ReadIniValue(h->GetPath().c_str(), section, key, value);
}

bool Valid(mini_handle h, const char* section, const char* key, const void* data) {
    return section && key && data && IsOpenMiniSettings(h);
}

// Rounds to a power of ten: p = 0 whole numbers, p = -5 five decimals.
double PRound(double x, int p) {
    const double scale = std::pow(10.0, -p);
    return std::round(x * scale) / scale;
}

// Keeps the whole part (truncation toward zero); numbers beyond 64 bits (and NaN) give 0
// instead of an undefined conversion. The result keeps the low 32 bits, as a long does here.
int64_t WholeMiniSettings(double x) { return std::fabs(x) < 9.0e18 ? static_cast<int64_t>(std::trunc(x)) : 0; }
long LRound(double x) { return static_cast<long>(static_cast<uint32_t>(WholeMiniSettings(x))); }

uint8_t Byte(double x) { return static_cast<uint8_t>(LRound(x) & 0xFF); }

uint32_t ColourMiniSettings(double r, double g, double b) {
    return static_cast<uint32_t>(Byte(r)) | static_cast<uint32_t>(Byte(g)) << 8 |
           static_cast<uint32_t>(Byte(b)) << 16;
}

void PushColour(std::vector<double>& v, uint32_t colour) {
    v.push_back(PRound(colour & 0xFF, 0));
    v.push_back(PRound((colour >> 8) & 0xFF, 0));
    v.push_back(PRound((colour >> 16) & 0xFF, 0));
}

void PushFill(std::vector<double>& v, const OvFillStyle& f) {
    v.push_back(PRound(f.kind, 0));
    v.push_back(PRound(static_cast<double>(f.value), -5));
    PushColour(v, f.colour1);
    v.push_back(PRound(f.value1, -5));
    PushColour(v, f.colour2);
    v.push_back(PRound(f.value2, -5));
}

void TakeFill(const double* n, OvFillStyle& f) {
    f.kind = Byte(n[0]);
    f.value = static_cast<uint32_t>(WholeMiniSettings(n[1]));
    f.colour1 = ColourMiniSettings(n[2], n[3], n[4]);
    f.value1 = Byte(n[5]);
    f.colour2 = ColourMiniSettings(n[6], n[7], n[8]);
    f.value2 = Byte(n[9]);
}

int ReadNumbers(mini_handle h, const char* section, const char* key, double* values, int count) {
    int n = count;
    if (mini_read_doubles(h, section, key, values, &n) != 0) return -1;
    // A shorter list leaves the later fields at 0 rather than at whatever was in memory.
    for (int i = n; i < count; ++i) values[i] = 0;
    return 0;
}

}  // namespace

OVUTIL_CAPI mini_handle mini_open_ex(const char* path, int flags) {
    if (!path || !*path) return nullptr;
    const bool readOnly = (flags & 4) != 0;
    if (_access(path, readOnly ? 4 : 6) != 0) return nullptr;
    COvIniFile* ini = new (std::nothrow) COvIniFile(path, readOnly ? 0u : 1u);
    if (!ini) return nullptr;
    std::lock_guard<std::mutex> lock(g_handlesLock);
    g_handlesMiniSettings.insert(ini);
    return ini;
}

OVUTIL_CAPI mini_handle mini_open(const char* folder, const char* file, int flags) {
    char path[MAX_PATH];
    OvUtil_Makepath(path, "", folder, file);
    return mini_open_ex(path, flags);
}

OVUTIL_CAPI int mini_close(mini_handle* handle) {
    if (!handle || !*handle) return 0;
    {
        std::lock_guard<std::mutex> lock(g_handlesLock);
        if (g_handlesMiniSettings.erase(*handle) == 0) return 0;
    }
    delete *handle;
    return 1;
}

OVUTIL_CAPI int mini_read_long(mini_handle h, const char* section, const char* key, long* value) {
    if (!Valid(h, section, key, value)) return -1;
    std::string s;
    if (!ReadMiniSettings(h, section, key, s)) return -1;
    *value = std::strtol(s.c_str(), nullptr, 10);
    return 0;
}

OVUTIL_CAPI int mini_read_double(mini_handle h, const char* section, const char* key,
                                 double* value) {
    if (!Valid(h, section, key, value)) return -1;
    const double x = h->ReadDouble(section, key);
    if (std::isinf(x) && x > 0) return -1;
    *value = x;
    return 0;
}

OVUTIL_CAPI int mini_read_string(mini_handle h, const char* section, const char* key,
                                 char* buffer, int* length) {
    if (!Valid(h, section, key, buffer) || !length) return -1;
    std::string s;
    if (!ReadMiniSettings(h, section, key, s)) return -1;
    const int n = *length;
    if (n <= 0) return -1;
    if (static_cast<int>(s.size()) < n) {
        std::memcpy(buffer, s.c_str(), s.size() + 1);
        *length = static_cast<int>(s.size());
    } else {
        std::memcpy(buffer, s.data(), static_cast<size_t>(n - 1));
        buffer[n - 1] = '\0';
    }
    return 0;
}

OVUTIL_CAPI int mini_read_doubles(mini_handle h, const char* section, const char* key,
                                  double* values, int* count) {
    if (!Valid(h, section, key, values) || !count) return -1;
    std::string s;
    if (!ReadMiniSettings(h, section, key, s) || s.empty()) return -1;
    const char* p = s.c_str();
    int stored = 0;
    while (stored < *count) {
        const char* end = nullptr;
        const double x = TextToDouble(p, &end);
        if (end == p) return -1;
        values[stored++] = x;
        if (*end == '\0') break;
        p = end + 1;  // one separator, whatever it is
    }
    *count = stored;
    return 0;
}

OVUTIL_CAPI int mini_write_long(mini_handle h, const char* section, const char* key, long value) {
    if (!Valid(h, section, key, key)) return -1;
    return h->WriteInt(section, key, value) ? 0 : -1;
}

OVUTIL_CAPI int mini_write_double(mini_handle h, const char* section, const char* key,
                                  double value) {
    if (!Valid(h, section, key, key)) return -1;
    return h->WriteDouble(section, key, value) ? 0 : -1;
}

OVUTIL_CAPI int mini_write_string(mini_handle h, const char* section, const char* key,
                                  const char* value) {
    if (!Valid(h, section, key, value)) return -1;
    return h->WriteString(section, key, value) ? 0 : -1;
}

OVUTIL_CAPI int mini_write_doubles(mini_handle h, const char* section, const char* key,
                                   const double* values, int count) {
    if (!Valid(h, section, key, key) || (count > 0 && !values)) return -1;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const double x = values[i];
        double whole;
        std::string piece;
        if (std::modf(x, &whole) != 0.0) piece = DoubleToText("%f", x);
        else if (std::fabs(whole) < 9.0e18) piece = std::to_string(static_cast<long long>(whole));
        else piece = DoubleToText("%.0f", whole);  // beyond 64 bits: no integer conversion
        if (i > 0) text += ',';
        text += piece;
    }
    return h->WriteString(section, key, text.c_str()) ? 0 : -1;
}

OVUTIL_CAPI int mini_read_penstyle(mini_handle h, const char* section, const char* key,
                                   OvPenStyle* pen) {
    if (!Valid(h, section, key, pen)) return -1;
    double n[5];
    if (ReadNumbers(h, section, key, n, 5) != 0) return -1;
    pen->style = static_cast<int32_t>(LRound(n[0]));
    pen->width = static_cast<float>(n[1]);
    pen->colour = ColourMiniSettings(n[2], n[3], n[4]);
    return 0;
}

OVUTIL_CAPI int mini_write_penstyle(mini_handle h, const char* section, const char* key,
                                    const OvPenStyle* pen) {
    if (!Valid(h, section, key, pen)) return -1;
    std::vector<double> v{PRound(pen->style, 0), PRound(pen->width, -5)};
    PushColour(v, pen->colour);
    return mini_write_doubles(h, section, key, v.data(), static_cast<int>(v.size()));
}

OVUTIL_CAPI int mini_write_penstyleEX(mini_handle h, const char* section, const char* key,
                                      const OvPenStyle* pen) {
    if (!Valid(h, section, key, pen)) return -1;
    const double v[5] = {PRound(pen->style, 0), PRound(pen->width, -5),
                         PRound((pen->colour & 0xFF) / 255.0, -5),
                         PRound(((pen->colour >> 8) & 0xFF) / 255.0, -5),
                         PRound(((pen->colour >> 16) & 0xFF) / 255.0, -5)};
    return mini_write_doubles(h, section, key, v, 5);
}

OVUTIL_CAPI int mini_read_fillstyle(mini_handle h, const char* section, const char* key,
                                    OvFillStyle* fill) {
    if (!Valid(h, section, key, fill)) return -1;
    double n[10];
    if (ReadNumbers(h, section, key, n, 10) != 0) return -1;
    TakeFill(n, *fill);
    return 0;
}

OVUTIL_CAPI int mini_write_fillstyle(mini_handle h, const char* section, const char* key,
                                     const OvFillStyle* fill) {
    if (!Valid(h, section, key, fill)) return -1;
    std::vector<double> v;
    PushFill(v, *fill);
    return mini_write_doubles(h, section, key, v.data(), static_cast<int>(v.size()));
}

OVUTIL_CAPI int mini_read_fillstyle_ex(mini_handle h, const char* section, const char* key,
                                       OvFillStyleEx* fill) {
    if (!Valid(h, section, key, fill)) return -1;
    double n[10];
    if (ReadNumbers(h, section, key, n, 10) != 0) return -1;
    TakeFill(n, fill->fill);
    if (std::strlen(key) > 250) return -1;
    const std::string guidKey = std::string(key) + "GUID";
    char text[64];
    int length = sizeof text;
    if (mini_read_string(h, section, guidKey.c_str(), text, &length) != 0) return -1;
    wchar_t wide[64];
    if (::MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 64) <= 0) return -1;
    GUID guid;
    if (FAILED(::CLSIDFromString(wide, &guid))) return -1;
    fill->hatch = guid;
    return 0;
}

OVUTIL_CAPI int mini_write_fillstyle_ex(mini_handle h, const char* section, const char* key,
                                        const OvFillStyleEx* fill) {
    if (!Valid(h, section, key, fill)) return -1;
    if (mini_write_fillstyle(h, section, key, &fill->fill) != 0) return -1;
    if (std::strlen(key) > 250) return -1;
    const std::string guidKey = std::string(key) + "GUID";
    const GUID& g = fill->hatch;
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return mini_write_string(h, section, guidKey.c_str(), text);
}

OVUTIL_CAPI int mini_read_texprops(mini_handle h, const char* section, const char* key,
                                   tDlgTextureProps* props) {
    if (!Valid(h, section, key, props)) return -1;
    double n[13];
    if (ReadNumbers(h, section, key, n, 13) != 0) return -1;
    auto flag = [](double x) { return std::fabs(x) >= 0.0001 ? 1 : 0; };
    float* const values[8] = {&props->red, &props->green, &props->blue, &props->xRepeat,
                              &props->yRepeat, &props->rotation, &props->shiftU, &props->shiftV};
    props->textured = flag(n[0]);
    for (int i = 0; i < 8; ++i) *values[i] = static_cast<float>(n[1 + i]);
    props->originalSize = flag(n[9]);
    props->hasOwnSize = flag(n[10]);
    props->textureWidth = static_cast<float>(n[11]);
    props->textureHeight = static_cast<float>(n[12]);
    return 0;
}

OVUTIL_CAPI int mini_write_texprops(mini_handle h, const char* section, const char* key,
                                    const tDlgTextureProps* props) {
    if (!Valid(h, section, key, props)) return -1;
    const float values[8] = {props->red, props->green, props->blue, props->xRepeat,
                             props->yRepeat, props->rotation, props->shiftU, props->shiftV};
    double v[13];
    v[0] = props->textured ? 1 : 0;
    for (int i = 0; i < 8; ++i) v[1 + i] = PRound(values[i], -5);
    v[9] = props->originalSize ? 1 : 0;
    v[10] = props->hasOwnSize ? 1 : 0;
    v[11] = PRound(props->textureWidth, -5);
    v[12] = PRound(props->textureHeight, -5);
    return mini_write_doubles(h, section, key, v, 13);
}
