#pragma once

// The engine's names need no qualifier anywhere in the game, hence the inline namespace.
inline namespace engine {
class Animator;
class AudioClip;
class AudioMixer;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Component;
class DragRecognizer;
class Graphic;
class Image;
class InputField;
class Json;
class Material;
class Mesh;
class MeshRenderer;
class Node;
class ParticleSystem;
class ScrollView;
class Sprite;
class TapRecognizer;
class Text;
class Toggle;
struct Gesture;
}
