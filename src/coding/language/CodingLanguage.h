/*
 * Holds the words, patterns and messages of the puzzle language as compile-time constants. Later
 * constants build on earlier ones: spaced forms are joined, and member lists and many messages are
 * aliases, so one edit reaches each alias. The patterns and many sentences spell the keywords out
 * as literals instead, so renaming a keyword means editing those by hand as well. Texts named
 * Prefix, Infix or Suffix are pieces to put around a word, and a pair of braces marks the place of
 * a value.
 */
#pragma once

#include <array>
#include <string_view>

#include "src/coding/language/JoinedText.h"

// The coding-puzzle language: every keyword, object and member name, pattern and message that the
// checkers, the evaluator and the console use. docs/language.md describes it for level designers.
namespace brenloch::language {

// ---- Keywords and words ---------------------------------------------------------------------------
// Each spaced form is its keyword followed by the argument separator.
inline constexpr std::string_view ArgumentSeparator = " ";
// The word also stands as a literal in ExprMisusePattern, ExprResultFormat and several messages,
// which do not follow a change made here.
inline constexpr std::string_view ExprKeyword = "compute";
// Comes out as "compute " with the space at its end, so a prefix test with it accepts neither
// "computer" nor a bare "compute".
inline constexpr std::string_view ExprKeywordSpaced = JoinedText<ExprKeyword, ArgumentSeparator>;
inline constexpr std::string_view CallKeyword = "jump";
// Written out rather than joined from CallKeyword and the two brackets, so it has to be changed
// together with them.
inline constexpr std::string_view CallHandlerName = "jump()";
inline constexpr std::string_view ValueKeyword = "set";
inline constexpr std::string_view ValueKeywordSpaced = JoinedText<ValueKeyword, ArgumentSeparator>;
inline constexpr std::string_view TextKeyword = "say";
inline constexpr std::string_view TextKeywordSpaced = JoinedText<TextKeyword, ArgumentSeparator>;
inline constexpr std::string_view CountKeyword = "step";
inline constexpr std::string_view CountKeywordVariant = "walk";
inline constexpr std::string_view BlockKeyword = "repeat";
// ContinuationMessage names this word and the next one literally, so the three belong together.
inline constexpr std::string_view ContinuationPrefixA = "else";
inline constexpr std::string_view ContinuationPrefixB = "while";
inline constexpr std::string_view ConstantWordA = "true";
inline constexpr std::string_view ConstantWordB = "false";
inline constexpr std::string_view ArgKeyword = "take";
inline constexpr std::string_view ArgKeywordVariant = "grab";

inline constexpr std::string_view MemberSeparator = ".";
inline constexpr std::string_view OpenBracket = "(";
inline constexpr std::string_view CloseBracket = ")";
// CallForbiddenMessage lists the same four characters in its text, so both have to change
// together. The array size is fixed as well: a fifth entry needs a larger count to compile.
inline constexpr std::array<std::string_view, 4> ForbiddenTexts = {";", "{", "}", "="};

// The block validator's keyword list (closest-name suggestions) and the code editor's colouring list.
inline constexpr std::array<std::string_view, 8> ValidatorKeywords = {
    ExprKeyword,   CallKeyword,   ValueKeyword, TextKeyword,
    ConstantWordA, ConstantWordB, BlockKeyword, CountKeyword};
// The same eight words as ValidatorKeywords in another order, so a new keyword has to be added to
// both. The words walk, take, grab, else and while are in neither list.
inline constexpr std::array<std::string_view, 8> EditorKeywords = {ExprKeyword,   ValueKeyword, ConstantWordB,
                                                                   ConstantWordA, TextKeyword,  CallKeyword,
                                                                   CountKeyword,  BlockKeyword};

// ---- Objects and members ------------------------------------------------------------------------
inline constexpr std::string_view ObjectA = "robot";
inline constexpr std::string_view ObjectB = "frog";
inline constexpr std::string_view ObjectC = "lamp";
// This member and the next take their spelling from the keywords, so renaming a keyword renames
// the member too.
inline constexpr std::string_view MemberD = TextKeyword;
inline constexpr std::string_view MemberE = CallKeyword;
inline constexpr std::array<std::string_view, 3> DefaultObjects = {ObjectA, ObjectB, ObjectC};
// A lookup here finds "walk" but not "step", the reverse of the keyword lists above, which hold
// step and leave walk out.
inline constexpr std::array<std::string_view, 5> ObjectAMembers = {ValueKeyword, CountKeywordVariant,
                                                                   ExprKeyword, MemberD, MemberE};
// Has neither say nor walk, so a member word can be known for robot and unknown for frog.
inline constexpr std::array<std::string_view, 3> ObjectBMembers = {ExprKeyword, ValueKeyword, MemberE};
inline constexpr std::array<std::string_view, 1> ObjectCMembers = {ValueKeyword};

// ---- Patterns (PCRE2, UTF-8 subjects; [0-9] and \s are ASCII classes) -----------------------------
inline constexpr std::string_view HeaderPattern = R"(^repeat\s+([^\s:]+)\s+times\s*:$)";
// Looser than HeaderPattern: the word boundary lets "repeat", "repeat:" and "repeat x" through but
// not "repeats", so a line can be recognised as a header even when the rest of it is malformed.
inline constexpr std::string_view ValidatorHeaderPattern = R"(^repeat\b)";
// The first group captures the count as text: "repeat 3 times:" gives "3". It takes any run
// without white space or a colon, so "repeat x times:" matches too, and the count still has to be
// checked as a number.
inline constexpr std::string_view HeaderCountPattern = HeaderPattern;
// A count of zero or below opens a block that never runs.
inline constexpr std::string_view BadCountPattern = R"(^repeat\s+(?:[-+]?0+|-[0-9]+)\s)";
// Whatever the evaluator takes except a lone number with an optional leading minus, which is written
// back as it stands: "1 2 3", "1.2.3" or "--5" go to the evaluator, which reports what is wrong.
inline constexpr std::string_view ArithmeticPattern =
    R"(^(?!-?(?:[0-9]+\.?[0-9]*|\.[0-9]+)$)(?=.*[0-9])[-+*/().0-9\s]+$)";
// Asks for at least one digit and for nothing but digits, signs, points, brackets and white space.
// It judges characters and not their order, so "2 +" matches; unlike ArithmeticPattern it also
// takes a lone "-5".
inline constexpr std::string_view EvaluatorPattern = R"(^(?=.*[0-9])[-+*/().0-9\s]+$)";
// ASCII letters only: "_a1" is a name, while "1a", a word with an accented letter and the empty
// text are not.
inline constexpr std::string_view NamePattern = R"(^[A-Za-z_][A-Za-z0-9_]*$)";
// Admits the characters, while ExprExcludePattern describes bad orders of them: "2 + * 3" matches
// here and matches there as well, because of its two signs in a row.
inline constexpr std::string_view ExprCheckPattern = EvaluatorPattern;
// A sign at the start or end, an empty pair of brackets, two signs in a row (a minus may follow), or
// two numbers with only white space between them (the block validator computes without spaces, so
// "1 2 3" would read as 123).
inline constexpr std::string_view ExprExcludePattern =
    R"(^[+*/]|[-+*/(]$|\(\s*\)|[-+*/]\s*[+*/]|[0-9.]\s+[0-9.])";
// Division by a written zero (spaces already removed).
inline constexpr std::string_view ComputeGuardPattern = R"(/\(*-?(?:0+\.?0*|\.0+)(?![0-9.]))";
// Finds the keyword run together with a letter or "_": "computex" matches, while "compute x" and
// "compute2" do not, since a space and a digit are outside the class.
inline constexpr std::string_view ExprMisusePattern = R"(^compute[A-Za-z_])";
inline constexpr std::string_view ValueMisusePattern = R"(^set[A-Za-z_])";
inline constexpr std::string_view TextMisusePattern = R"(^say[A-Za-z_])";
inline constexpr std::string_view CountMisusePattern = R"(^step[A-Za-z_])";
// The group captures the whole word for use in a message: "steps 3" gives "steps". It also matches
// a correct "step", so it extracts a word and cannot replace CountMisusePattern as the test.
inline constexpr std::string_view CountMisuseNamePattern = R"(^(step[A-Za-z0-9_]*))";

// ---- Messages shared by both checkers ------------------------------------------------------------
inline constexpr std::string_view UnknownNamePrefix = "I don't know \"";
inline constexpr std::string_view UnknownNameSuffix = "\".";
inline constexpr std::string_view ArithmeticOffMessage =
    "Calculations are switched off in this puzzle: write the number itself.";
// The code checker uses it for a division by zero, the block validator for any calculation without
// an answer, so it fits both.
inline constexpr std::string_view DivisionMessage =
    "This calculation has no answer: check for a division by zero and for brackets or signs out of place.";
// Means that the regex engine gave up, not that the line is wrong. TryEvaluate reports it when it
// catches a PatternLimitError.
inline constexpr std::string_view PatternLimitMessage = "This line is too complicated to check.";

// ---- Code checker --------------------------------------------------------------------------------
inline constexpr std::string_view NoValidatorsMessage = "This puzzle has no commands set up yet.";
inline constexpr std::string_view NoValidatorsLineText = "(no commands)";
// Begins with a space so that a name can stand directly in front: lamp cannot take commands in
// this puzzle.
inline constexpr std::string_view NoEntrySuffix = " cannot take commands in this puzzle.";
inline constexpr std::string_view MemberInfix = " cannot do \"";
inline constexpr std::string_view MemberSuffix = "\".";
inline constexpr std::string_view BadExpressionMessage =
    "This calculation cannot be worked out: check its numbers and signs.";

// ---- Line validators (and the block validator's statement handlers) ------------------------------
inline constexpr std::string_view ArgMissingMessage =
    "take and grab need the name of a thing, for example take key.";
inline constexpr std::string_view ArgConstantMessage = "true and false are not things to take.";
inline constexpr std::string_view CallForbiddenMessage = "jump() cannot contain ; { } or =.";
inline constexpr std::string_view CallNoOpenMessage = "There is a ) without its (.";
inline constexpr std::string_view CallNoCloseMessage = "There is a ( without its ).";
inline constexpr std::string_view ExprAloneMessage =
    "compute needs a calculation, for example compute 2 + 3.";
inline constexpr std::string_view UnknownExprSuffix = "\". Did you mean compute?";
inline constexpr std::string_view ExprNameMessage = "compute works with numbers, not names.";
// Only an opening quotation mark; ExprBadSuffix closes it. Around 2 + the two read: "2 +" is not a
// calculation.
inline constexpr std::string_view ExprBadPrefix = "\"";
inline constexpr std::string_view ExprBadSuffix = "\" is not a calculation.";
inline constexpr std::string_view ExprMissingMessage =
    "Put a space after compute, then the calculation, for example compute 2 + 3.";
inline constexpr std::string_view CountVariantMessage =
    "Use step with a number instead of walk, for example step 3.";
inline constexpr std::string_view CountMissingMessage = "step needs a number of steps, for example step 3.";
inline constexpr std::string_view CountNotIntegerMessage = "step needs a whole number, for example step 3.";
inline constexpr std::string_view CountMisusePrefix = UnknownNamePrefix;
inline constexpr std::string_view CountMisuseSuffix = "\". Did you mean step?";
inline constexpr std::string_view ContinuationMessage =
    "Only repeat can start a block: else and while are not part of this language.";
inline constexpr std::string_view HeaderShapeMessage = "Write a repeat line like this: repeat 3 times:";
// Fits the counts BadCountPattern finds, such as 0 and -2. A count such as 2.5 or x is the subject
// of HeaderNotIntegerMessage.
inline constexpr std::string_view BadCountMessage = "A repeat needs a count of 1 or more.";
inline constexpr std::string_view HeaderNotIntegerMessage =
    "A repeat needs a whole number, for example repeat 3 times:";
inline constexpr std::string_view ValueAloneMessage = "set needs a value, for example set 5 or set true.";
inline constexpr std::string_view ValueBadMessage = "set needs a number, a calculation, true or false.";
inline constexpr std::string_view TextLogPrefix = "say: ";
inline constexpr std::string_view TextMissingMessage = "say needs something to say, for example say hello.";

// ---- Block validator -----------------------------------------------------------------------------
inline constexpr std::string_view MissingFileMessage = "The program file was not found.";
inline constexpr std::string_view UnreadableFileMessage = "The program file could not be read.";
inline constexpr std::string_view ProgramTooLargeMessage =
    "The program file is larger than 1 MiB: a puzzle program is far shorter.";
inline constexpr std::string_view IndentMessage =
    "The indentation is wrong: indent the lines inside a repeat by 4 spaces and line up the others.";
// An alias, like many of the messages below, so that both checkers describe the same mistake in
// the same words.
inline constexpr std::string_view UnknownStatementPrefix = UnknownNamePrefix;
inline constexpr std::string_view UnknownStatementSuffix = UnknownNameSuffix;
inline constexpr std::string_view NotMemberInfix = " has no command ";
inline constexpr std::string_view SuggestPrefix = "I don't know this command. Did you mean ";
inline constexpr std::string_view SuggestSuffix = "?";
// The characters that end the word of a statement the block validator does not know.
inline constexpr std::string_view UnknownWordSeparators = " (:";
inline constexpr std::string_view ArithmeticNotAllowedMessage = ArithmeticOffMessage;
// With 5 in the braces this reads as a statement of the language again: compute 5.
inline constexpr std::string_view ExprResultFormat = "compute {}";
inline constexpr std::string_view ValueResultFormat = "set {}";
inline constexpr std::string_view ExprHandlerMissingMessage = ExprAloneMessage;
inline constexpr std::string_view ExprHandlerNameMessage = ExprNameMessage;
inline constexpr std::string_view NotExpressionPrefix = ExprBadPrefix;
inline constexpr std::string_view NotExpressionSuffix = ExprBadSuffix;
inline constexpr std::string_view CallHandlerForbiddenMessage = CallForbiddenMessage;
inline constexpr std::string_view CallHandlerNoOpenMessage = CallNoOpenMessage;
inline constexpr std::string_view CallHandlerNoCloseMessage = CallNoCloseMessage;
// Has no counterpart among the line validators' messages above, so it is a text of its own and not
// an alias.
inline constexpr std::string_view CallHandlerArgumentsMessage = "jump() takes nothing between its brackets.";
inline constexpr std::string_view ValueHandlerMissingMessage = ValueAloneMessage;
// Kept apart from ValueBadMessage because it also says that a name is refused.
inline constexpr std::string_view ValueHandlerNameMessage =
    "set needs a number, a calculation, true or false, not a name.";
inline constexpr std::string_view ConstantLineMessage = "A line cannot start with true or false.";
inline constexpr std::string_view TextHandlerMissingMessage = TextMissingMessage;
inline constexpr std::string_view HeaderContinuationMessage = ContinuationMessage;
inline constexpr std::string_view HeaderMismatchMessage = HeaderShapeMessage;
inline constexpr std::string_view HeaderBadCountMessage = BadCountMessage;
inline constexpr std::string_view HeaderCountMessage = HeaderNotIntegerMessage;
inline constexpr std::string_view CountHandlerVariantMessage = CountVariantMessage;
inline constexpr std::string_view CountHandlerMissingMessage = CountMissingMessage;
inline constexpr std::string_view CountHandlerNotIntegerMessage = CountNotIntegerMessage;
inline constexpr std::string_view CountHandlerMisusePrefix = CountMisusePrefix;
inline constexpr std::string_view CountHandlerMisuseSuffix = CountMisuseSuffix;

// ---- Console front end ---------------------------------------------------------------------------
inline constexpr std::string_view ConsoleProgramFile = "program.txt";
inline constexpr std::string_view ConsoleDirectoryPrefix = "Working directory: ";
inline constexpr std::string_view ConsoleHeading = "Brenloch code check";
// With ConsoleProgramFile between this and the next piece the line reads: The file program.txt was
// not found. The spaces at both seams belong to the pieces.
inline constexpr std::string_view ConsoleMissingPrefix = "The file ";
inline constexpr std::string_view ConsoleMissingSuffix = " was not found.";
inline constexpr std::string_view ConsoleLookedInPrefix = "Looked in: ";
inline constexpr std::string_view ConsoleSuccessLine = "The program is correct.";
inline constexpr std::string_view ConsoleLineFormat = "Error on line {}";
inline constexpr std::string_view ConsoleLineTextPrefix = "Line: ";
inline constexpr std::string_view ConsoleMessagePrefix = "Problem: ";

// ---- Expression evaluator ------------------------------------------------------------------------
inline constexpr std::string_view BlankExpressionMessage = "The calculation is empty.";
// The braces take one whole character encoded as UTF-8, so a character outside ASCII is shown
// unbroken.
inline constexpr std::string_view UnexpectedCharFormat =
    "The character '{}' cannot be used in a calculation.";
inline constexpr std::string_view ParenMismatchMessage = "The brackets do not match.";
inline constexpr std::string_view NumberErrorPrefix = "The number \"";
inline constexpr std::string_view OperatorErrorPrefix = "The sign \"";
// Completes both NumberErrorPrefix and OperatorErrorPrefix, closing the quotation mark each of
// them opens.
inline constexpr std::string_view ErrorSuffix = "\" cannot be read.";
// Covers a missing sign too: "1 2" leaves two numbers on the evaluator's stack and "()" leaves
// none, and both end in this message.
inline constexpr std::string_view OperandsMessage = "A number is missing next to a sign.";
// Reported for any divisor smaller in size than SmallestDivisor, not just for an exact zero.
inline constexpr std::string_view DivideByZeroMessage = "Division by zero.";
// ToPostfix leaves no brackets in its output, so this needs a list that was handed to
// EvaluatePostfix directly.
inline constexpr std::string_view TokenKindMessage =
    "The calculation holds something that is not a number or a sign.";
inline constexpr std::string_view TokenFormat = "{}:{}";
// Non-integral results are printed in fixed notation with at most this many decimals, trailing
// zeros dropped.
inline constexpr int ResultFormatDecimals = 10;

}  // namespace brenloch::language
