#!/usr/bin/perl
# Writes every ```cpp block of the given Markdown files into OUTDIR as a C++ file of its own, so that
# the build compiles each documentation example as it stands. A "#line" directive makes compiler
# messages point at the Markdown file. A file is rewritten only when its text changes.
#   _extract-code-blocks.pl OUTDIR FILE.md...
use strict;
use warnings;
use File::Basename;

my $outdir = shift @ARGV;
my @written;
for my $md (@ARGV) {
    open(my $in, '<', $md) or die "$md: $!\n";
    my ($stem) = fileparse($md, '.md');
    $stem =~ s/[^A-Za-z0-9]/_/g;
    my ($inside, $start, $code, $count) = (0, 0, '', 0);
    while (my $line = <$in>) {
        if (!$inside && $line =~ /^```cpp\s*$/) {
            ($inside, $start, $code) = (1, $. + 1, '');
        } elsif ($inside && $line =~ /^```\s*$/) {
            $inside = 0;
            $count++;
            my $name = "${stem}_$count";
            my $text = "// Generated from $md: the example that starts at line $start.\n#line $start \"$md\"\n$code";
            # A class with Q_OBJECT in a source file needs that file's meta-object code.
            $text .= "#include \"$name.moc\"\n" if $code =~ /\bQ_OBJECT\b/;
            my $path = "$outdir/$name.cpp";
            my $old = '';
            if (open(my $prev, '<', $path)) { local $/; $old = <$prev>; close($prev); }
            if ($old ne $text) {
                open(my $out, '>', $path) or die "$path: $!\n";
                print $out $text;
                close($out);
            }
            push @written, $path;
        } elsif ($inside) {
            $code .= $line;
        }
    }
    close($in);
    die "$md: a ```cpp block is not closed\n" if $inside;
}
# Blocks that are gone leave no file behind.
my %keep = map { $_ => 1 } @written;
for my $old (glob("$outdir/*.cpp")) {
    unlink $old unless $keep{$old};
}
print join(';', @written);
