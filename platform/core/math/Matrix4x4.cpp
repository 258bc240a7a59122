/*
 * Builds, combines and applies 4x4 transforms on top of glm. Callers address elements as row,
 * column while glm stores columns first, and operator() is where the two orders are swapped.
 * Points go through the matrix as vectors with w = 1 and directions with w = 0, which decides
 * whether translation acts on them.
 */
#include "platform/core/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

namespace engine {

namespace {

void CheckIndex(int index) {
    if (index < 0 || index > 3) {
        throw std::out_of_range("Invalid Matrix4x4 index");
    }
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
    return Matrix4x4(glm::mat4(1.0f));
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The rightmost factor acts on the vector first. With position (5, 0, 0) and scale 2, and no
    // rotation, the point (1, 0, 0) goes to (7, 0, 0); the reverse order would scale the offset as
    // well.
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    return Matrix4x4(glm::translate(glm::mat4(1.0f), glm::vec3(offset.x, offset.y, offset.z)));
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The conversion to a matrix expects a unit quaternion; any other length would bring scaling
    // into the result. The glm constructor used here takes w first.
    const Quaternion unit = rotation.normalized();
    return Matrix4x4(glm::mat4_cast(glm::quat(unit.w, unit.x, unit.y, unit.z)));
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return Matrix4x4(glm::scale(glm::mat4(1.0f), glm::vec3(scale.x, scale.y, scale.z)));
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    return Matrix4x4(glm::perspectiveRH_NO(glm::radians(fov), aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return Matrix4x4(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::inverse() const {
    // Only a determinant of exactly zero counts as having no inverse; a nearly singular matrix is
    // still inverted and can give very large values.
    if (determinant() == 0.0f) {
        return zero();
    }
    return Matrix4x4(glm::inverse(values_));
}

Matrix4x4 Matrix4x4::transpose() const {
    return Matrix4x4(glm::transpose(values_));
}

float Matrix4x4::determinant() const {
    return glm::determinant(values_);
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison without tolerance, so a matrix multiplied by its inverse may fail it
    // through rounding.
    return values_ == glm::mat4(1.0f);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 result = *this * Vector4(point, 1.0f);
    // Under Perspective, w is the distance in front of the viewer: a point at z = -5 is divided by
    // 5. For an affine matrix w is 1 and MultiplyPoint3x4 gives the same result.
    return result.xyz() / result.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return (*this * Vector4(point, 1.0f)).xyz();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    // With w = 0 the translation column is multiplied away.
    return (*this * Vector4(vector, 0.0f)).xyz();
}

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    // Needed here because the write goes straight to glm, past the check in operator().
    CheckIndex(index);
    values_[index] = glm::vec4(column.x, column.y, column.z, column.w);
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    const float values[] = {row.x, row.y, row.z, row.w};
    // A bad index throws on the first write, before any element has changed.
    for (int column = 0; column < 4; ++column) {
        (*this)(index, column) = values[column];
    }
}

float& Matrix4x4::operator()(int row, int column) {
    CheckIndex(row);
    CheckIndex(column);
    return values_[column][row];
}

float Matrix4x4::operator()(int row, int column) const {
    // Shares the checked lookup of the non-const overload; the element is only read, so the matrix
    // is not modified.
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return Matrix4x4(a.values_ * b.values_);
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    const glm::vec4 result = m.values_ * glm::vec4(v.x, v.y, v.z, v.w);
    return {result.x, result.y, result.z, result.w};
}

}  // namespace engine
