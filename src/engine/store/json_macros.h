#pragma once
// Preprocessor plumbing behind ENGINE_JSON_RECORD and friends. Not for direct use.

// Applies m(ctx, arg) to each argument, separated by commas (up to 256 arguments).
#define ENGINE_PP_PARENS_ ()
#define ENGINE_PP_EXPAND_(...) ENGINE_PP_EXPAND3_(ENGINE_PP_EXPAND3_(ENGINE_PP_EXPAND3_(ENGINE_PP_EXPAND3_(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3_(...) ENGINE_PP_EXPAND2_(ENGINE_PP_EXPAND2_(ENGINE_PP_EXPAND2_(ENGINE_PP_EXPAND2_(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2_(...) ENGINE_PP_EXPAND1_(ENGINE_PP_EXPAND1_(ENGINE_PP_EXPAND1_(ENGINE_PP_EXPAND1_(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1_(...) __VA_ARGS__
#define ENGINE_PP_FOR_EACH_(m, ctx, ...) __VA_OPT__(ENGINE_PP_EXPAND_(ENGINE_PP_FOR_EACH_STEP_(m, ctx, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP_(m, ctx, a, ...) m(ctx, a) __VA_OPT__(, ENGINE_PP_FOR_EACH_AGAIN_ ENGINE_PP_PARENS_(m, ctx, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN_() ENGINE_PP_FOR_EACH_STEP_

// 1 when the argument is wrapped in parentheses, else 0.
#define ENGINE_PP_CAT_(a, b) ENGINE_PP_CAT_I_(a, b)
#define ENGINE_PP_CAT_I_(a, b) a##b
#define ENGINE_PP_SECOND_(a, b, ...) b
#define ENGINE_PP_IS_PAREN_(x) ENGINE_PP_IS_PAREN_CHECK_(ENGINE_PP_IS_PAREN_PROBE_ x)
#define ENGINE_PP_IS_PAREN_CHECK_(...) ENGINE_PP_SECOND_(__VA_ARGS__, 0, )
#define ENGINE_PP_IS_PAREN_PROBE_(...) ~, 1
#define ENGINE_PP_UNPAREN_(...) __VA_ARGS__
#define ENGINE_PP_STR_(x) #x

// Number of arguments, 1 to 4.
#define ENGINE_PP_COUNT_(...) ENGINE_PP_COUNT_I_(__VA_ARGS__, 4, 3, 2, 1, )
#define ENGINE_PP_COUNT_I_(a, b, c, d, n, ...) n

// One field descriptor: `member` is required in configuration files; `(member)` is optional;
// `(member, min, max)` is optional with an allowed range; `(member, min, max, required)` is
// required with an allowed range (ENGINE_OPTIONAL, ENGINE_RANGE and ENGINE_REQUIRED_RANGE write these).
#define ENGINE_JSON_FIELD_(Type, x) ENGINE_PP_CAT_(ENGINE_JSON_FIELD_, ENGINE_PP_IS_PAREN_(x))(Type, x)
#define ENGINE_JSON_FIELD_0(Type, m) ::Engine::Json::MakeField(#m, &Type::m, false)
#define ENGINE_JSON_FIELD_1(Type, x) ENGINE_JSON_FIELD_TUPLE_(Type, ENGINE_PP_UNPAREN_ x)
#define ENGINE_JSON_FIELD_TUPLE_(Type, ...) ENGINE_JSON_FIELD_TUPLE_I_(Type, __VA_ARGS__)
#define ENGINE_JSON_FIELD_TUPLE_I_(Type, ...) \
  ENGINE_PP_CAT_(ENGINE_JSON_FIELD_ARGS_, ENGINE_PP_COUNT_(__VA_ARGS__))(Type, __VA_ARGS__)
#define ENGINE_JSON_FIELD_ARGS_1(Type, m) ::Engine::Json::MakeField(#m, &Type::m, true)
#define ENGINE_JSON_FIELD_ARGS_3(Type, m, min, max) ::Engine::Json::MakeRangedField(#m, &Type::m, true, min, max)
#define ENGINE_JSON_FIELD_ARGS_4(Type, m, min, max, required) \
  ::Engine::Json::MakeRangedField(#m, &Type::m, false, min, max)

#define ENGINE_JSON_ENUM_ENTRY_(Enum, v) ::Engine::Json::EnumName<Enum>{Enum::v, #v}
