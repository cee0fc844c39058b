#!/usr/bin/perl
# The part of the message extraction that lupdate cannot do by itself: the translation calls whose
# arguments do not fit Qt's (ovTrc, ovTrcp, ovTr with the application's null domain), wrappers and
# tables named in translations/extraction-rules, and the texts of UI description files (".rc").
# It writes the messages of one domain as a C++ file of Qt's no-op translation macros, which
# lupdate then reads beside the sources.
#
#   _extract-messages.pl --domain D [--application] [--null-domain-in PATH]... [--rules FILE]
#                        --output FILE PATH...
#
# --application: D is an application's domain, so calls with a null domain and UI files without a
# domain of their own belong to it; --null-domain-in also takes null-domain calls from PATH (the
# library's credits for translators live in the application's catalogue).
use strict;
use warnings;
use File::Find;
use Getopt::Long;

my ($domain, $application, $rulesFile, $output, @nullDomainIn);
GetOptions('domain=s' => \$domain, 'application' => \$application, 'rules=s' => \$rulesFile,
           'output=s' => \$output, 'null-domain-in=s' => \@nullDomainIn)
    or die "usage: see the head of $0\n";
die "--domain and --output are needed\n" unless defined $domain && defined $output;

# Rules: "<domain> <path> call <name> <argument>=<context> ...", "... table <array> <column>=<context> ..."
# "... constant <array> 1=<context>" (a text kept in a character array) or "... literals <function> 1=<context>"
# (every string literal in the function's body).
# Argument and column numbers count from 1; an empty context means none.
my @rules;
if (defined $rulesFile) {
    open(my $fh, '<', $rulesFile) or die "cannot read $rulesFile: $!\n";
    while (my $line = <$fh>) {
        next if $line =~ /^\s*(#|$)/;
        my ($ruleDomain, $path, $kind, $name, $rest) = $line =~ /^\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)(.*)$/;
        die "bad rule: $line" unless defined $name && $kind =~ /^(call|table|constant|literals)$/;
        # <n>=context or <n>="context with spaces"
        my %fields;
        while ($rest =~ /(\d+)=(?:"([^"]*)"|(\S*))/g) {
            $fields{$1} = $2 // $3 // '';
        }
        push @rules, {domain => $ruleDomain, path => $path, kind => $kind, name => $name, fields => \%fields};
    }
}

my (%seen, @messages, @unresolved);
sub addMessage {
    my ($text, $context, $plural) = @_;
    return if !defined $text || $text eq '';
    $context //= '';
    my $key = join("\x{1}", $text, $context, defined $plural ? 1 : 0);
    return if $seen{$key}++;
    push @messages, {text => $text, context => $context, plural => $plural};
}

# C++ source with comments blanked out, string literals kept.
sub stripComments {
    my ($code) = @_;
    $code =~ s{("(?:[^"\\\n]|\\.)*")|('(?:[^'\\\n]|\\.)*')|(//[^\n]*)|(/\*.*?\*/)}
              {defined $1 ? $1 : defined $2 ? $2 : defined $3 ? '' : do { my $c = $4; $c =~ s/[^\n]//g; $c }}gse;
    return $code;
}

sub unescape {
    my ($s) = @_;
    my %simple = (n => "\n", t => "\t", r => "\r", '"' => '"', "'" => "'", '\\' => '\\', '?' => '?', a => "\a");
    $s =~ s{\\(x[0-9A-Fa-f]+|[0-7]{1,3}|.)}{
        my $e = $1;
        $e =~ /^x(.+)/ ? chr(hex $1) : $e =~ /^[0-7]/ ? chr(oct $e) : ($simple{$e} // $e)
    }ge;
    return $s;
}

# The value of an argument: the text of one or more adjacent string literals, 'null' for a null
# pointer, or undef for anything else.
sub argumentValue {
    my ($arg) = @_;
    $arg =~ s/^\s+|\s+$//g;
    return 'null' if $arg =~ /^(nullptr|NULL|0)$/;
    return undef unless $arg =~ /^(?:u8)?"(?:[^"\\]|\\.)*"(?:\s*(?:u8)?"(?:[^"\\]|\\.)*")*$/s;
    my $text = '';
    while ($arg =~ /"((?:[^"\\]|\\.)*)"/gs) {
        $text .= unescape($1);
    }
    return {text => $text};
}

# Splits the text after an opening bracket into its top-level arguments, up to the closing one.
sub splitArguments {
    my ($code, $pos, $open, $close) = @_;
    my ($depth, $current, @args) = (0, '');
    pos($code) = $pos;
    while ($code =~ /\G("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|[(\[{]|[)\]}]|,|[^"'(\[{)\]},]+)/gcs) {
        my $t = $1;
        if ($t =~ /^[(\[{]$/) {
            $depth++;
        } elsif ($t =~ /^[)\]}]$/) {
            if ($depth == 0) {
                push @args, $current;
                return @args;
            }
            $depth--;
        } elsif ($t eq ',' && $depth == 0) {
            push @args, $current;
            $current = '';
            next;
        }
        $current .= $t;
    }
    return ();
}

sub textOf { my ($v) = @_; return ref $v ? $v->{text} : undef; }

sub domainMatches {
    my ($value, $nullCounts) = @_;
    return 0 unless defined $value;
    return $nullCounts if !ref $value;
    return $value->{text} eq $domain;
}

sub ruleApplies {
    my ($rule, $file) = @_;
    return $rule->{domain} eq $domain && ($file eq $rule->{path} || index($file, "$rule->{path}/") == 0);
}

sub scanSource {
    my ($file, $nullOnly) = @_;
    open(my $fh, '<:encoding(UTF-8)', $file) or die "cannot read $file: $!\n";
    my $code = stripComments(do { local $/; <$fh> });
    my $nullCounts = $application || $nullOnly ? 1 : 0;
    while ($code =~ /\b(ovTrcp|ovTrc|ovTr)\s*\(/g) {
        my ($name, $end) = ($1, pos($code));
        my @args = map { argumentValue($_) } splitArguments($code, $end, '(', ')');
        pos($code) = $end;
        next unless @args && domainMatches($args[0], $nullCounts);
        # With a literal domain, ovTr is lupdate's own work (translate alias).
        next if $nullOnly && ref $args[0];
        my $textIndex = $name eq 'ovTr' ? 1 : 2;
        if (!ref $args[$textIndex]) {
            # A text handed over in a variable: it is found only through a rule.
            my $line = 1 + (substr($code, 0, $end) =~ tr/\n//);
            push @unresolved, "$file:$line: $name with a text that is not a literal";
        }
        if ($name eq 'ovTr') {
            addMessage(textOf($args[1]), '') if !ref $args[0];
        } elsif ($name eq 'ovTrc') {
            addMessage(textOf($args[2]), textOf($args[1]));
        } else {
            addMessage(textOf($args[2]), textOf($args[1]), textOf($args[3]) // '');
        }
    }
    return if $nullOnly;
    for my $rule (grep { ruleApplies($_, $file) } @rules) {
        my $name = quotemeta $rule->{name};
        if ($rule->{kind} eq 'call') {
            while ($code =~ /(?<![\w:.>])$name\s*\(/g) {
                my $end = pos($code);
                my @args = splitArguments($code, $end, '(', ')');
                pos($code) = $end;
                for my $n (sort { $a <=> $b } keys %{$rule->{fields}}) {
                    my $context = $rule->{fields}{$n};
                    # "$<n>": the context is the call's argument n.
                    $context = textOf(argumentValue($args[$1 - 1] // '')) // '' if $context =~ /^\$(\d+)$/;
                    addMessage(textOf(argumentValue($args[$n - 1] // '')), $context);
                }
            }
        } elsif ($rule->{kind} eq 'literals') {
            # Every string literal in the body of a function, but for the domain itself.
            while ($code =~ /\b$name\s*\([^;{)]*\)\s*(?:const\s*)?\{/g) {
                my @body = splitArguments($code, pos($code), '{', '}');
                my $body = join(',', @body);
                while ($body =~ /((?:u8)?"(?:[^"\\]|\\.)*"(?:\s*(?:u8)?"(?:[^"\\]|\\.)*")*)/g) {
                    my $text = textOf(argumentValue($1));
                    addMessage($text, $rule->{fields}{1} // '') if defined $text && $text ne $domain;
                }
            }
        } elsif ($rule->{kind} eq 'constant') {
            while ($code =~ /\b$name\s*\[[^\]]*\]\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);/g) {
                addMessage(textOf(argumentValue($1)), $rule->{fields}{1} // '');
            }
        } else {
            next unless $code =~ /\b$name\s*\[[^\]]*\]\s*=\s*\{/g;
            my @rows = splitArguments($code, pos($code), '{', '}');
            for my $row (@rows) {
                next unless $row =~ /^\s*\{/;
                my $inner = $row;
                $inner =~ s/^\s*\{//;
                my @fields = splitArguments($inner . '}', 0, '{', '}');
                for my $n (sort { $a <=> $b } keys %{$rule->{fields}}) {
                    addMessage(textOf(argumentValue($fields[$n - 1] // '')), $rule->{fields}{$n});
                }
            }
        }
    }
}

sub decodeEntities {
    my ($s) = @_;
    $s =~ s/&#x([0-9A-Fa-f]+);/chr(hex $1)/ge;
    $s =~ s/&#([0-9]+);/chr($1)/ge;
    my %named = (amp => '&', lt => '<', gt => '>', quot => '"', apos => "'");
    $s =~ s/&(amp|lt|gt|quot|apos);/$named{$1}/g;
    return $s;
}

sub attributes {
    my ($s) = @_;
    my %a;
    while ($s =~ /([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g) {
        $a{$1} = decodeEntities($2 // $3);
    }
    return %a;
}

# Titles and texts of a UI description file: the element's own domain, else the root's, else
# the application's.
sub scanUiFile {
    my ($file) = @_;
    open(my $fh, '<:encoding(UTF-8)', $file) or die "cannot read $file: $!\n";
    my $xml = do { local $/; <$fh> };
    $xml =~ s/<!--.*?-->//gs;
    my ($rootAttributes) = $xml =~ /<(?![?!])[\w:.-]+((?:\s+[^>]*?)?)\/?>/s;
    my %root = attributes($rootAttributes // '');
    my $rootDomain = $root{translationDomain} // '';
    while ($xml =~ /<(text|Text|title)\b([^>]*?)(?:\/>|>(.*?)<\/\1\s*>)/gs) {
        my ($tag, $attrs, $content) = ($1, $2, $3 // '');
        my %a = attributes($attrs);
        my $elementDomain = ($a{translationDomain} // '') ne '' ? $a{translationDomain} : $rootDomain;
        next unless $elementDomain eq $domain || ($elementDomain eq '' && $application);
        addMessage(decodeEntities($content), $tag eq 'title' ? '' : ($a{context} // ''));
    }
}

sub filesBelow {
    my ($path, $pattern) = @_;
    my @files;
    if (-d $path) {
        find({wanted => sub { push @files, $File::Find::name if -f && /$pattern/ }, no_chdir => 1}, $path);
    } elsif (-f $path && $path =~ /$pattern/) {
        push @files, $path;
    }
    return sort @files;
}

for my $path (@ARGV) {
    $path =~ s{/+$}{};
    scanSource($_, 0) for filesBelow($path, qr/\.(cpp|h)$/);
    scanUiFile($_) for filesBelow($path, qr/\.rc$/);
}
for my $path (@nullDomainIn) {
    $path =~ s{/+$}{};
    scanSource($_, 1) for filesBelow($path, qr/\.(cpp|h)$/);
}

sub literal {
    my ($s) = @_;
    $s =~ s/\\/\\\\/g;
    $s =~ s/"/\\"/g;
    $s =~ s/\n/\\n/g;
    $s =~ s/\t/\\t/g;
    return "\"$s\"";
}

open(my $out, '>:encoding(UTF-8)', $output) or die "cannot write $output: $!\n";
print $out "// Generated for lupdate by scripts/_extract-messages.pl; not compiled.\n";
print $out "void messages()\n{\n";
for my $m (@messages) {
    my $d = literal($domain);
    if (defined $m->{plural}) {
        print $out "//: English plural: $m->{plural}\n" if $m->{plural} ne '';
        print $out "QT_TRANSLATE_N_NOOP3($d, ", literal($m->{text}), ", ", literal($m->{context}), ");\n";
    } elsif ($m->{context} ne '') {
        print $out "QT_TRANSLATE_NOOP3($d, ", literal($m->{text}), ", ", literal($m->{context}), ");\n";
    } else {
        print $out "QT_TRANSLATE_NOOP($d, ", literal($m->{text}), ");\n";
    }
}
print $out "}\n";
close $out;
printf STDERR "%s: %d messages from calls, tables and UI files\n", $domain, scalar @messages;
# Calls whose text comes from elsewhere: fine when a rule in the rules file covers that place.
print STDERR "  (check that a rule covers it) $_\n" for @unresolved;
