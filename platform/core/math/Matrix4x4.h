#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Vector4.h"

namespace engine {

// A 4x4 transformation matrix acting on column vectors (M * v), as the engine's.
// Default-constructed it is all zeros, as the engine's; use identity() for no transformation.
class Matrix4x4 {
public:
    Matrix4x4() : values_(0.0f) {}

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Projections onto the cube -1..1 of a view space that looks down -z (right-handed); fov is the
    // vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The inverse; all zeros when the matrix has none.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform of a point (ignores the projective row).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return GetColumn(3).xyz(); }

    // Element at row, column; out-of-range indices throw std::out_of_range.
    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, const Vector4& v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.values_ == b.values_; }

private:
    explicit Matrix4x4(const glm::mat4& values) : values_(values) {}

    glm::mat4 values_;  // column-major: values_[column][row]
};

}  // namespace engine
