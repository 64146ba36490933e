// Plain 2- and 3-vectors for positions and directions on the battlefield.
#pragma once

#include <cmath>

namespace Tavrel::Engine {

// Small value types whose operators work component by component and return new values, leaving
// their operands alone; only the compound assignments write to their left side. Length, Distance
// and Normalized all rest on SquaredLength.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    friend bool operator==(const Vector3&, const Vector3&) = default;

    float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    Vector3 Normalized() const {
        const float length = Length();
        // A zero vector has no direction and stays zero instead of being divided by 0; (3, 0, 4)
        // has length 5 and gives (0.6, 0, 0.8).
        return length > 0.0f ? *this / length : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // t is not clamped: from 0 to 10, 0.5 gives 5 and 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

}  // namespace Tavrel::Engine
