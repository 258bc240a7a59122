#pragma once

// What a class header needs to make its type reflected: declarations only, so that a header naming a
// component does not pull in the field codec and the JSON library.
//
// In the class (in a public section):
//
//     class Door : public Interactable {
//     public:
//         ENGINE_REFLECTED(Door);
//         ...
//     };
//
// and in Door.cpp, which includes platform/core/reflect/TypeBuilder.h:
//
//     void Door::Reflect(engine::TypeBuilder<Door>& type) {
//         type.Inherits<Interactable>().Field("speed", &Door::speed_).Method("Open", &Door::Open);
//     }
//     ENGINE_REFLECTION(Door);
//
// A class without ENGINE_REFLECTED of its own is known as its nearest reflected base: it has that
// base's fields and methods and declares none of its own. Plain records held in fields declare their
// fields the same way.

namespace engine {

class TypeInfo;
template <class T>
class TypeBuilder;

}  // namespace engine

// Declares Reflect, where the type lists its fields and methods, and DeclareReflection, through which
// the type registry reaches Reflect without needing the builder's definition.
#define ENGINE_REFLECTED(Type)                              \
    using ReflectedType = Type;                             \
    static void Reflect(::engine::TypeBuilder<Type>& type); \
    static void DeclareReflection(::engine::TypeInfo& info)
