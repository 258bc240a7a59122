#pragma once

// How machines and action settings are read from scene JSON and written back; included by the sources
// that reflect state-machine components and actions.

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/FieldCodec.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmDataReader.h"
#include "platform/fsm/FsmDataWriter.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmVar.h"

namespace engine {

template <>
struct FieldCodec<Fsm> {
    static bool Read(const nlohmann::json& json, Fsm& out, FieldReader& reader) {
        FsmDataReader::Read(json, out, reader);
        return true;
    }
    static nlohmann::json Write(const Fsm& value, FieldWriter& writer) {
        return FsmDataWriter::Write(value, writer);
    }
};

// A value setting: null for none, {"variable": name} for a binding, else a literal of the kind.
template <class T>
struct FieldCodec<FsmVar<T>> {
    static bool Read(const nlohmann::json& json, FsmVar<T>& out, FieldReader& reader) {
        if (json.is_null()) {
            out = FsmVar<T>::None();
            return true;
        }
        if (FsmDataReader::IsBinding(json)) {
            auto variable = FsmDataReader::BoundVariable(json, KindOf<T>(), reader);
            if (variable == nullptr)
                return false;
            out = FsmVar<T>::Bound(std::move(variable));
            return true;
        }
        T literal{};
        if (!FieldCodec<T>::Read(json, literal, reader))
            return false;
        out = FsmVar<T>(std::move(literal));
        return true;
    }
    static nlohmann::json Write(const FsmVar<T>& value, FieldWriter& writer) {
        if (value.UsesVariable())
            return {{"variable", value.Name()}};
        if (value.IsNone())
            return nullptr;
        return FieldCodec<T>::Write(value.Value(), writer);
    }
};

// An array setting: null for none, or {"variable": name} of an array variable.
template <>
struct FieldCodec<FsmArray> {
    static bool Read(const nlohmann::json& json, FsmArray& out, FieldReader& reader) {
        if (json.is_null()) {
            out = FsmArray::None();
            return true;
        }
        if (!FsmDataReader::IsBinding(json)) {
            reader.WrongType("an array variable {\"variable\": name} or null", json);
            return false;
        }
        auto variable = FsmDataReader::BoundVariable(json, FsmKind::Array, reader);
        if (variable == nullptr)
            return false;
        out = FsmArray::Bound(std::move(variable));
        return true;
    }
    static nlohmann::json Write(const FsmArray& value, FieldWriter&) {
        if (value.IsNone())
            return nullptr;
        return {{"variable", value.Name()}};
    }
};

// An event setting: its name, or null (or "") for none. A name the machine does not list yet is added.
template <>
struct FieldCodec<FsmEvent> {
    static bool Read(const nlohmann::json& json, FsmEvent& out, FieldReader& reader) {
        if (json.is_null()) {
            out = FsmEvent{};
            return true;
        }
        if (!json.is_string()) {
            reader.WrongType("an event name or null", json);
            return false;
        }
        out = FsmEvent::GetFsmEvent(json.get<std::string>());
        if (Fsm* fsm = FsmDataReader::current())
            fsm->AddEvent(out.name);
        return true;
    }
    static nlohmann::json Write(const FsmEvent& value, FieldWriter&) {
        if (value.IsNone())
            return nullptr;
        return value.name;
    }
};

// An owner target: "owner" (or null) for the machine's own game object, else a game object setting.
template <>
struct FieldCodec<FsmOwnerDefault> {
    static bool Read(const nlohmann::json& json, FsmOwnerDefault& out, FieldReader& reader) {
        if (json.is_null() || json == "owner") {
            out = FsmOwnerDefault{};
            return true;
        }
        FsmGameObject target;
        if (!FieldCodec<FsmGameObject>::Read(json, target, reader))
            return false;
        out = FsmOwnerDefault::Specify(std::move(target));
        return true;
    }
    static nlohmann::json Write(const FsmOwnerDefault& value, FieldWriter& writer) {
        if (value.ownerOption == FsmOwnerDefault::OwnerOption::UseOwner)
            return "owner";
        return FieldCodec<FsmGameObject>::Write(value.gameObject, writer);
    }
};

}  // namespace engine
