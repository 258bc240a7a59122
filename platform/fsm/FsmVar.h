#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/object/Ref.h"
#include "platform/fsm/FsmVariable.h"

namespace engine {

class GameObject;

// An action's setting of one value kind: bound to a machine variable by name, a literal kept in the
// setting, or none (IsNone: the action falls back to its own default). A setting left unassigned is
// none: it reads its kind's default and drops writes. Actions read Value() anew on every run, so the
// machine may change the variable between runs.
template <class T>
class FsmVar {
public:
    FsmVar() = default;
    // A literal.
    FsmVar(T literal) : cell_(std::make_shared<FsmVariable>()), binding_(Binding::Literal) {
        cell_->kind = KindOf<T>();
        cell_->value = std::move(literal);
    }
    static FsmVar None() { return {}; }
    // Bound to `variable`, which must be of T's kind.
    static FsmVar Bound(std::shared_ptr<FsmVariable> variable) {
        FsmVar bound;
        bound.cell_ = std::move(variable);
        bound.binding_ = Binding::Variable;
        return bound;
    }

    T Value() const {
        if (cell_ == nullptr)
            return std::get<T>(DefaultValueOf(KindOf<T>()));
        return std::get<T>(cell_->value);
    }
    void SetValue(T value) {
        if (cell_ == nullptr)
            return;
        FsmValue candidate(std::move(value));
        cell_->value = cell_->Accepts(candidate) ? std::move(candidate) : DefaultValueOf(KindOf<T>());
    }

    bool IsNone() const { return binding_ == Binding::None; }
    bool UsesVariable() const { return binding_ == Binding::Variable; }
    // The bound variable's name; empty for literals and none.
    const std::string& Name() const {
        static const std::string kNoName;
        return UsesVariable() ? cell_->name : kNoName;
    }
    // The variable or literal cell; nullptr for none.
    const std::shared_ptr<FsmVariable>& cell() const { return cell_; }

private:
    enum class Binding { None, Literal, Variable };

    std::shared_ptr<FsmVariable> cell_;
    Binding binding_ = Binding::None;
};

using FsmBool = FsmVar<bool>;
using FsmInt = FsmVar<int>;
using FsmFloat = FsmVar<float>;
using FsmString = FsmVar<std::string>;
using FsmVector2 = FsmVar<Vector2>;
using FsmVector3 = FsmVar<Vector3>;
using FsmQuaternion = FsmVar<Quaternion>;
using FsmColor = FsmVar<Color>;
using FsmGameObject = FsmVar<Ref<GameObject>>;
using FsmObject = FsmVar<Ref<Object>>;

}  // namespace engine
