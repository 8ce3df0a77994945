// The sun model: directions of the sun and the moon for a date, a time and a place, after the
// low-precision solar and lunar series of Montenbruck and Pfleger. Directions are unit vectors
// with +x east, +y north and +z up when the north angle is 0; angles are radians.
#include <cmath>

#include "OvVisu.h"

namespace {
// The engine writes 2 pi with these ten digits everywhere in the sun model; the directions it
// has always produced depend on them.
constexpr double kTwoPi = 6.283185307;
constexpr double kDegPerRad = 57.29577951471995;
constexpr double kHoursPerRad = 7.639437268629327;  // 24 / pi: right ascension in hours
constexpr double kArcsecPerRad = 206264.8062;

// The fractional part, taken as 1 (not 0) for whole and negative numbers, as the series expect.
double Frac(double x) {
    return x > 0 ? x - std::trunc(x) : x - std::trunc(x) + 1.0;
}

double Hours(const kvdatetyp& d) { return d.hour + d.minute / 60.0 + d.second / 3600.0; }

struct RaDec {
    double ra;   // hours
    double dec;  // degrees
};

RaDec FromEquatorial(double z, double rho, double numerator, double denominator) {
    RaDec r;
    r.dec = std::atan(z / rho) * kDegPerRad;
    r.ra = std::atan(numerator / (denominator + rho)) * kHoursPerRad;
    if (r.ra < 0) r.ra += 24.0;
    return r;
}

RaDec SunRaDec(double t) {
    const double m = kTwoPi * Frac(0.993133 + 99.997361 * t);
    const double l = kTwoPi * Frac(0.7859453 + m / kTwoPi +
                                   (6893.0 * std::sin(m) + 72.0 * std::sin(2 * m) + 6191.2 * t) /
                                       1296000.0);
    const double z = 0.39778 * std::sin(l);
    const double rho = std::sqrt(1.0 - z * z);
    return FromEquatorial(z, rho, 0.91748 * std::sin(l), std::cos(l));
}

RaDec MoonRaDec(double t) {
    const double l0 = Frac(0.606433 + 1336.855225 * t);
    const double l = kTwoPi * Frac(0.374897 + 1325.55241 * t);
    const double ls = kTwoPi * Frac(0.993133 + 99.997361 * t);
    const double d = kTwoPi * Frac(0.827361 + 1236.853086 * t);
    const double f = kTwoPi * Frac(0.259086 + 1342.227825 * t);
    using std::sin;
    const double dl = 22640 * sin(l) - 4586 * sin(l - 2 * d) + 2370 * sin(2 * d) +
                      769 * sin(2 * l) - 668 * sin(ls) - 412 * sin(2 * f) -
                      212 * sin(2 * l - 2 * d) - 206 * sin(l + ls - 2 * d) + 192 * sin(l + 2 * d) -
                      165 * sin(ls - 2 * d) - 125 * sin(d) - 110 * sin(l + ls) +
                      148 * sin(l - ls) - 55 * sin(2 * f - 2 * d);
    const double lm = kTwoPi * Frac(l0 + dl / 1296000.0);
    const double s = f + (dl + 412 * sin(2 * f) + 541 * sin(ls)) / kArcsecPerRad;
    const double h = f - 2 * d;
    const double n = -526 * sin(h) + 44 * sin(l + h) - 31 * sin(h - l) - 23 * sin(ls + h) +
                     11 * sin(h - ls) - 25 * sin(f - 2 * l) + 21 * sin(f - l);
    const double b = (18520 * sin(s) + n) / kArcsecPerRad;
    const double v = std::cos(b) * sin(lm);
    const double z = 0.39778 * v + 0.91748 * sin(b);
    const double rho = std::sqrt(1.0 - z * z);
    return FromEquatorial(z, rho, 0.91748 * v - 0.39778 * sin(b), std::cos(lm) * std::cos(b));
}

// Altitude and azimuth of a body; the azimuth is measured from south through west, as the
// direction formula below expects (the engine uses pi to ten decimals here).
void EquToHor(double dec, double tau, double lat, double& alt, double& az) {
    const double x = std::cos(dec) * std::sin(lat) * std::cos(tau) - std::sin(dec) * std::cos(lat);
    const double y = std::cos(dec) * std::sin(tau);
    const double z = std::cos(dec) * std::cos(lat) * std::cos(tau) + std::sin(dec) * std::sin(lat);
    alt = std::atan2(z, std::sqrt(x * x + y * y));
    double a = std::atan2(y, x);
    if (a < 0) a += kTwoPi;
    az = 3.1415926535 - a;
}

void BodyDir(RaDec (*series)(double), double mjd, double lon, double lat, double north,
             vct3* dir) {
    const RaDec rd = series((mjd - 51544.5) / 36525.0);
    const double lmst = kvSMLocalSiderealTime(mjd, -lon * 360.0 / kTwoPi);
    const double dec = rd.dec * kTwoPi / 360.0;
    const double tau = (lmst - rd.ra) * 15.0 * kTwoPi / 360.0;
    double alt = 0, az = 0;
    EquToHor(dec, tau, lat, alt, az);
    az -= north;
    dir->x = static_cast<float>(-std::cos(alt) * std::sin(az));
    dir->y = static_cast<float>(std::cos(alt) * std::cos(az));
    dir->z = static_cast<float>(std::sin(alt));
}
}  // namespace

double kvSMMJD(uint16_t day, uint16_t month, uint16_t year, double hour) {
    const int32_t a = 10000 * static_cast<int32_t>(year) + 100 * month + day;
    int32_t m = month, y = year;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    // Dates up to 4 October 1582 follow the Julian calendar, later ones the Gregorian.
    const int32_t b = a <= 15821004.1 ? (y + 4716) / 4 - 1181 : y / 400 - y / 100 + y / 4;
    return 365.0 * y - 679004.0 + b + std::trunc(30.6001 * (m + 1)) + day + hour / 24.0;
}

double kvSMDateMJD(const kvdatetyp* date) {
    return kvSMMJD(date->day, date->month, date->year, Hours(*date));
}

double kvSMYearStartMJD(const kvdatetyp* date) { return kvSMMJD(1, 1, date->year, 0.0); }

double kvSMLocalSiderealTime(double mjd, double lambdaDeg) {
    const double mjd0 = std::floor(mjd);
    const double ut = (mjd - mjd0) * 24.0;
    const double t = (mjd0 - 51544.5) / 36525.0;
    const double gmst = 6.697374558 + 1.0027379093 * ut +
                        (8640184.812866 + (0.093104 - 6.2e-6 * t) * t) * t / 3600.0;
    return 24.0 * Frac((gmst - lambdaDeg / 15.0) / 24.0);
}

void kvSMSunDir(double mjd, double lon, double lat, double north, vct3* dir) {
    BodyDir(SunRaDec, mjd, lon, lat, north, dir);
}

void kvSMMoonDir(double mjd, double lon, double lat, double north, vct3* dir) {
    BodyDir(MoonRaDec, mjd, lon, lat, north, dir);
}

OVVISU_API int kvSMGetDir(const kvdatetyp* date, float longitude, float latitude,
                          float northAngle, int32_t* below, float* yearFraction, vct3* sunDir,
                          vct3* moonDir) {
    if (!date) return 0;
    const double mjd = kvSMDateMJD(date);
    vct3 sun{}, moon{};
    kvSMSunDir(mjd, longitude, latitude, northAngle, &sun);
    kvSMMoonDir(mjd, longitude, latitude, northAngle, &moon);
    if (sunDir) *sunDir = sun;
    if (moonDir) *moonDir = moon;
    if (yearFraction)
        *yearFraction = static_cast<float>((mjd - kvSMYearStartMJD(date)) / 365.25);
    if (below) *below = sun.z < 0 ? 1 : 0;
    return 1;
}
