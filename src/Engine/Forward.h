/*
 * Names the engine's classes without defining them and brings the common Base types into Engine,
 * so that headers can mention them cheaply.
 */
#pragma once

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Base/Object.h"

// The engine's vocabulary, and its classes by name only.
namespace Engine {

using Base::Color;
using Base::Mat4;
using Base::OptionalRef;
using Base::Quat;
using Base::Rect;
using Base::Ref;
using Base::Vec2;
using Base::Vec3;
using Base::Vec4;

// A name is enough for a pointer or a reference; code that uses a member must include the class's
// own header.
class Asset;
class Behaviour;
class Component;
class Routine;
class SceneObject;
class Template;

class Animator;
class ParticleSystem;

class AudioClip;
class AudioSource;

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Sprite;

class Canvas;
class CanvasGroup;
class Image;
class Label;
class RectTransform;

class Button;
class InputField;
class ScrollView;
class Slider;
class Toggle;

}  // namespace Engine
