// Steps shared by the window generators: see FensterGemeinsam.h.
#include "FensterGemeinsam.h"

#include <cmath>
#include <cstring>

#include "OvResolver.h"
#include "fpolyele.h"

namespace fenstergemeinsam_impl {
constexpr double kPi = 3.14159265358979323846;
double Rad(double grad) { return grad * kPi / 180.0; }
}  // namespace fenstergemeinsam_impl

namespace ovausb {

void Meldung(const char* text, const char* source, int line) {
    OvUtil_Message(text, nullptr, nullptr, source, line);
}

double LaibungsbreiteAmAnschlag(const FensterKonstDaten& r, const FensterSegment* segment) {
    if (!segment || segment->anzahl < 1) return 0;
    return 100.0 * LaibungsbreiteInTiefe(r.D(fk::Anschlagtiefe) * 0.01, segment);
}

Gehrungsversatz GehrungBeiTiefe(const FensterKonstDaten& r, double tiefe) {
    Gehrungsversatz g;
    if (r.I(fk::MitGehrungLinks) == 1)
        g.links = RundeAuf(std::tan(r.D(fk::GehrungswinkelLinks)) * tiefe, 4);
    if (r.I(fk::MitGehrungRechts) == 1)
        g.rechts = RundeAuf(std::tan(r.D(fk::GehrungswinkelRechts)) * tiefe, 4);
    return g;
}

Anschlagabstaende AnschlagAbstaende(const FensterKonstDaten& r) {
    Anschlagabstaende a;
    const int32_t w = r.I(fk::Wandanschlag);
    if (w != 1 && w != 2) return a;
    if (std::fabs(r.D(fk::GehrungswinkelLinks)) < kGenEps) a.links = r.D(fk::AnschlagbreiteLinks);
    if (std::fabs(r.D(fk::GehrungswinkelRechts)) < kGenEps)
        a.rechts = r.D(fk::AnschlagbreiteRechts);
    a.oben = r.D(fk::AnschlagbreiteOben);
    return a;
}

double BogenWinkel(double sehne, double stich) {
    if (sehne < kGenEps) return 0;
    return 4.0 * std::atan(2.0 * stich / sehne) * 180.0 / fenstergemeinsam_impl::kPi;
}

void BogenPunkte(const KonturPunkt& a, const KonturPunkt& b, double stich, int n,
                 std::vector<KonturPunkt>& punkte) {
    const double dx = b.x - a.x, dy = b.y - a.y, c = std::hypot(dx, dy);
    if (n < 2 || c < kGenEps || stich < kGenEps) return;
    const double theta = fenstergemeinsam_impl::Rad(BogenWinkel(c, stich));
    const double radius = c / (2.0 * std::sin(theta / 2.0));
    // The apex lies on the right-hand side of a->b; the centre beyond the chord from it.
    const double nx = dy / c, ny = -dx / c;
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double cx = mx - (radius - stich) * nx, cy = my - (radius - stich) * ny;
    const double start = std::atan2(a.y - cy, a.x - cx);
    // Turning from a towards the apex: the apex is reached after half the arch angle.
    const double px = mx + stich * nx, py = my + stich * ny;
    const double plus = start + theta / 2;
    const double dPlus = std::hypot(cx + radius * std::cos(plus) - px, cy + radius * std::sin(plus) - py);
    const double minus = start - theta / 2;
    const double dMinus = std::hypot(cx + radius * std::cos(minus) - px, cy + radius * std::sin(minus) - py);
    const double step = (dPlus <= dMinus ? theta : -theta) / n;
    for (int i = 1; i < n; ++i) {
        const double w = start + i * step;
        punkte.push_back({cx + radius * std::cos(w), cy + radius * std::sin(w), n >= 4 ? 1 : 0});
    }
}

void BezugspunktSetzen(FensterKonstDaten& r) {
    double x = r.Typ() == 5 ? r.D(fk::A_Breite) : r.Typ() == 6 ? r.D(fk::T_Breite) : r.D(fk::S_Breite);
    if (r.I(fk::Wandanschlag) == 1 || r.I(fk::Wandanschlag) == 2) x += r.D(fk::AnschlagbreiteLinks);
    r.SetD(fk::Bezugspunkt, x);
    r.SetD(fk::Bezugspunkt + 8, r.D(fk::Wanddicke) / 2);
    r.SetD(fk::Bezugspunkt + 16, 0);
}

bool FensterbaenkeBerechnen(FensterKonstDaten& r, double laibung) {
    if (!(r.D(fk::FensterbankInnenDicke) > kGenEps && r.I(fk::MitFensterbank) == 1)) return false;
    const double breite = r.Typ() == 5 ? r.D(fk::A_Breite) : r.Typ() == 6 ? r.D(fk::T_Breite) : r.D(fk::S_Breite);
    const double mL = r.I(fk::MitGehrungLinks) == 1 ? r.D(fk::GehrungswinkelLinks) : 0;
    const double mR = r.I(fk::MitGehrungRechts) == 1 ? r.D(fk::GehrungswinkelRechts) : 0;
    const double aL = std::fabs(mL) < kGenEps ? r.D(fk::AnschlagbreiteLinks) : 0;
    const double aR = std::fabs(mR) < kGenEps ? r.D(fk::AnschlagbreiteRechts) : 0;
    const int32_t w = r.I(fk::Wandanschlag);
    const double anschlagtiefe = r.D(fk::Anschlagtiefe);

    // Outside sill.
    r.SetD(fk::FensterbankAussenTiefe, r.D(fk::FensterbankAussenUeberstand) + anschlagtiefe);
    double laenge = 2 * r.D(fk::FensterbankAussenSeitenueberstand) + breite;
    if (w == 2) laenge += aL + aR;
    if (laibung > kGenEps) {
        laenge = 2 * r.D(fk::FensterbankAussenSeitenueberstand) + laibung;
        if (w == 1) laenge -= aL + aR;
    }
    double h = r.D(fk::FensterbankAussenTiefe) / 2 - r.D(fk::FensterbankAussenUeberstand);
    laenge += RundeAuf(std::tan(mL) * h, 4) + RundeAuf(std::tan(mR) * h, 4);
    r.SetD(fk::FensterbankAussenLaenge, laenge);

    // Inside sill.
    r.SetD(fk::FensterbankInnenVersatz, -anschlagtiefe);
    r.SetD(fk::FensterbankInnenTiefe,
           r.D(fk::Wanddicke) - anschlagtiefe + r.D(fk::FensterbankInnenUeberstand));
    laenge = 2 * r.D(fk::FensterbankInnenSeitenueberstand) + breite;
    if (w == 1) laenge += aL + aR;
    if (laibung > kGenEps) {
        laenge = 2 * r.D(fk::FensterbankInnenSeitenueberstand) + laibung;
        if (w == 2) laenge -= aL + aR;
    }
    h = r.D(fk::FensterbankInnenTiefe) / 2 - r.D(fk::FensterbankInnenVersatz);
    laenge += RundeAuf(std::tan(mL) * h, 4) + RundeAuf(std::tan(mR) * h, 4);
    r.SetD(fk::FensterbankInnenLaenge, laenge);
    return true;
}

const char* Text(int32_t id, const char* fallback) {
    const char* text = LoadStringID(id);
    return text && *text ? text : fallback;
}

Einstellungen::Einstellungen() {
    const std::string path = GetIniPath();
    if (!path.empty()) m_ini = mini_open_ex(path.c_str(), 4);
}

Einstellungen::~Einstellungen() {
    if (m_ini) mini_close(&m_ini);
}

bool Einstellungen::Double(const char* section, const char* key, double& value) {
    return m_ini && mini_read_double(m_ini, section, key, &value) == 0;
}

bool Einstellungen::Long(const char* section, const char* key, int32_t& value) {
    long v = 0;
    if (!m_ini || mini_read_long(m_ini, section, key, &v) != 0) return false;
    value = int32_t(v);
    return true;
}

bool Einstellungen::String(const char* section, const char* key, std::string& value, int maxBytes) {
    if (!m_ini || maxBytes < 1) return false;
    std::vector<char> buffer(size_t(maxBytes), 0);
    int n = maxBytes;
    if (mini_read_string(m_ini, section, key, buffer.data(), &n) != 0 || !buffer[0]) return false;
    buffer.back() = 0;
    value = buffer.data();
    return true;
}

bool Einstellungen::TexProps(const char* section, const char* key, tDlgTextureProps& value) {
    return m_ini && mini_read_texprops(m_ini, section, key, &value) == 0;
}

bool Einstellungen::Doubles(const char* section, const char* key, double* values, int count) {
    if (!m_ini) return false;
    std::vector<double> read(size_t(count), 0.0);
    int n = count;
    if (mini_read_doubles(m_ini, section, key, read.data(), &n) != 0) return false;
    for (int i = 0; i < count; ++i) values[i] = i < n ? read[size_t(i)] : 0.0;
    return true;
}

bool Einstellungen::Pen(const char* section, const char* key, uint8_t* pen12) {
    OvPenStyle pen{};
    if (!m_ini || mini_read_penstyle(m_ini, section, key, &pen) != 0) return false;
    PutI32(pen12, pen.style);
    PutF32(pen12 + 4, pen.width);
    PutI32(pen12 + 8, int32_t(pen.colour));
    return true;
}

void GemeinsameVorgabenLesen(FensterKonstDaten& r, Einstellungen& ini, const char* section) {
    const int32_t keys[3] = {62342, 62343, 62344};
    const char* const names[3] = {"TexPropsRahmen", "TexPropsBankInnen", "TexPropsBankAussen"};
    for (int i = 0; i < 3 && i < int(r.texturen.size()); ++i)
        ini.TexProps(section, Text(keys[i], names[i]), r.texturen[size_t(i)]);
    if (!WandEigenschaftenVorgaben(r)) return;
    double props[9];
    if (ini.Doubles(section, Text(62461, "WallProps"), props, 9)) {
        PutI32(&r.wandEigenschaften[0], int32_t(props[0]));
        for (int i = 1; i <= 4; ++i) PutF32(&r.wandEigenschaften[size_t(i) * 4], float(props[i]));
        for (int i = 5; i <= 8; ++i)
            PutF32(&r.wandEigenschaften[size_t(i + 7) * 4], float(props[i]));
    }
    ini.Pen(section, Text(62462, "LeftPen"), &r.wandEigenschaften[5 * 4]);
    ini.Pen(section, Text(62463, "RightPen"), &r.wandEigenschaften[16 * 4]);
}

void WandUndAnschlagGrundwerte(FensterKonstDaten& r) {
    r.SetI(fk::Wandanschlag, 0);
    r.SetD(fk::Bruestungshoehe, 90);
    r.SetD(fk::Wanddicke, 24);
    r.SetD(fk::AnschlagtiefeVorgabe, 11.5);
    for (int off : {fk::AnschlagbreiteLinks, fk::AnschlagbreiteRechts, fk::AnschlagbreiteOben,
                    fk::AnschlagbreiteUnten})
        r.SetD(off, 6.25);
}

void GemeinsameGrundwerte(FensterKonstDaten& r) {
    WandUndAnschlagGrundwerte(r);
    r.SetD(fk::Anschlagtiefe, 10);
    r.SetD(fk::Rahmendicke, 5);
    r.SetD(fk::Rahmenbreite, 7);
    r.SetI(fk::RahmenProfil, 2);
    r.SetD(fk::FensterbankInnenDicke, 3);
    r.SetD(fk::FensterbankInnenUeberstand, 5);
    r.SetD(fk::FensterbankAussenDicke, 3);
    r.SetD(fk::FensterbankAussenUeberstand, 5);
}

void AnschlagbreitenLesen(FensterKonstDaten& r, Einstellungen& ini, const char* s) {
    const int32_t keys[4] = {62052, 62053, 62054, 62055};
    const char* const names[4] = {"Anschlagbreite links", "Anschlagbreite rechts",
                                  "Anschlagbreite oben", "Anschlagbreite unten"};
    double d = 0;
    for (int i = 0; i < 4; ++i)
        if (ini.Double(s, Text(keys[i], names[i]), d)) r.SetD(fk::AnschlagbreiteLinks + 8 * i, d);
}

void GemeinsameSchluesselLesen(FensterKonstDaten& r, Einstellungen& ini, const char* s, int breite) {
    int32_t v = 0;
    double d = 0;
    if (ini.Long(s, Text(62051, "Wandanschlag"), v)) r.SetI(fk::Wandanschlag, v);
    if (ini.Double(s, Text(61764, "Bruestungshoehe"), d)) r.SetD(fk::Bruestungshoehe, d);
    AnschlagbreitenLesen(r, ini, s);
    if (ini.Long(s, Text(62201, "MitGehrungLinks"), v)) r.SetI(fk::MitGehrungLinks, v);
    if (ini.Long(s, Text(62202, "MitGehrungRechts"), v)) r.SetI(fk::MitGehrungRechts, v);
    if (ini.Double(s, Text(61761, "Breite"), d)) r.SetD(breite, d);
    if (ini.Double(s, Text(62056, "Anschlagtiefe"), d)) r.SetD(fk::Anschlagtiefe, d);
    v = 0;
    ini.Long(s, Text(62325, "2DFlags"), v);
    r.SetI(fk::Flags2D, v);
}

}  // namespace ovausb
